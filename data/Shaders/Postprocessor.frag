#version 330 core
// The world image as it reaches the screen, through the full-screen effects: waves, a
// black-hole lens, glitch bands, colour fringes, smear, scanlines, inversion, greyscale,
// shifting colours, brightness and, last, the colour-blindness filter.
in vec2 vTexCoord;

uniform sampler2D screenTexture;
uniform float time;
uniform vec2 resolution;
uniform float chromaticOffset;
uniform float waveStrength;
uniform float waveSpeed;
uniform float smearMultiplier;
uniform float brightness;
uniform float invertIntensity;
uniform float intensity;
// A program made for one set of effects has its switches as constants in front of this
// text, so the effects it leaves off cost nothing.
#ifndef FIXED_EFFECTS
uniform int isInverted;
uniform int isGrayscale;
uniform int doScanlines;
uniform int isWavy;
uniform int doSmear;
uniform int isTrippy;
uniform int doGlitch;
uniform int doBlackhole;
uniform int epilepsyMode;
uniform int colorBlindness;
#endif

out vec4 FragColor;

float Hash(float n)
{
    return fract(sin(n) * 43758.5453);
}

// Rotates a colour's hue by an angle in radians, keeping its brightness.
vec3 RotateHue(vec3 c, float angle)
{
    const vec3 k = vec3(0.57735);
    float cosA = cos(angle);
    return c * cosA + cross(k, c) * sin(angle) + k * dot(k, c) * (1.0 - cosA);
}

// Colour-blindness correction: the colour as the kind of eye sees it is worked out in LMS
// space; what is lost is moved into the channels that eye still tells apart.
vec3 Daltonize(vec3 c, int mode)
{
    float L = 17.8824 * c.r + 43.5161 * c.g + 4.11935 * c.b;
    float M = 3.45565 * c.r + 27.1554 * c.g + 3.86714 * c.b;
    float S = 0.0299566 * c.r + 0.184309 * c.g + 1.46709 * c.b;
    if (mode == 1)
        L = 2.02344 * M - 2.52581 * S;
    else if (mode == 2)
        M = 0.494207 * L + 1.24827 * S;
    else
        S = -0.395913 * L + 0.801109 * M;
    vec3 seen = vec3(0.0809444479 * L - 0.130504409 * M + 0.116721066 * S,
                     -0.0102485335 * L + 0.0540193266 * M - 0.113614708 * S,
                     -0.000365296938 * L - 0.00412161469 * M + 0.693511405 * S);
    vec3 lost = c - seen;
    vec3 shift = vec3(0.0, 0.7 * lost.r + lost.g, 0.7 * lost.r + lost.b);
    return clamp(c + shift, 0.0, 1.0);
}

vec3 Sample(vec2 uv, float fringe)
{
    if (fringe == 0.0)
        return texture(screenTexture, uv).rgb;
    return vec3(texture(screenTexture, uv + vec2(fringe, 0.0)).r, texture(screenTexture, uv).g,
                texture(screenTexture, uv - vec2(fringe, 0.0)).b);
}

void main()
{
    vec2 uv = vTexCoord;
    bool calm = epilepsyMode != 0;

    if (isWavy != 0)
        uv.x += sin(uv.y * 12.0 + time * waveSpeed * 20.0) * waveStrength;

    float hole = 1.0;
    if (doBlackhole != 0)
    {
        // Light bends toward a heavy point at the centre of the screen.
        vec2 aspect = vec2(resolution.x / max(resolution.y, 1.0), 1.0);
        vec2 d = (uv - 0.5) * aspect;
        float r = length(d);
        float pull = 0.018 / max(r * r, 0.0004);
        uv -= d / aspect * min(pull, 0.9) * (calm ? 0.6 : 1.0);
        hole = smoothstep(0.035, 0.06, r);
    }

    if (doGlitch != 0 && !calm)
    {
        // Bands of the picture jump sideways for an instant, a few times a second.
        float slice = floor(uv.y * 24.0);
        float beat = floor(time * 9.0);
        float jump = step(0.82, Hash(slice * 13.7 + beat));
        uv.x += jump * (Hash(slice + beat * 3.1) - 0.5) * 0.08;
    }

    float fringe = chromaticOffset * (calm ? 0.5 : 1.0);
    vec3 colour = Sample(uv, fringe);

    if (doSmear != 0 && smearMultiplier > 0.0)
    {
        vec3 trail = vec3(0.0);
        for (int i = 1; i <= 4; ++i)
            trail += Sample(uv - vec2(smearMultiplier * 0.02 * float(i), 0.0), fringe);
        colour = mix(colour, trail * 0.25, 0.5);
    }

    if (doScanlines != 0)
        colour *= 0.93 + 0.07 * sin(uv.y * resolution.y * 3.14159);

    if (isInverted != 0)
        colour = mix(colour, 1.0 - colour, invertIntensity);
    if (isGrayscale != 0)
        colour = vec3(dot(colour, vec3(0.299, 0.587, 0.114)));
    if (isTrippy != 0)
        colour = RotateHue(colour, time * (calm ? 0.15 : 1.2) + uv.x * 3.0 + uv.y * 2.0);

    colour *= brightness * 2.0 * hole;

    if (colorBlindness >= 1 && colorBlindness <= 3)
        colour = mix(colour, Daltonize(clamp(colour, 0.0, 1.0), colorBlindness), intensity);

    FragColor = vec4(colour, 1.0);
}
