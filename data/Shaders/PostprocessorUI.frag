#version 330 core
// The UI layer, composited over the world with its own alpha (colours weighted by cover),
// through the colour-blindness filter only.
in vec2 vTexCoord;

uniform sampler2D screenTexture;
uniform float intensity;
uniform int colorBlindness;

out vec4 FragColor;

// As in the world's program: what this kind of eye loses moves into what it tells apart.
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

void main()
{
    // The picture's colours are weighted by their cover; the filter works on the colour itself.
    vec4 colour = texture(screenTexture, vTexCoord);
    if (colorBlindness >= 1 && colorBlindness <= 3 && colour.a > 0.0)
    {
        vec3 straight = clamp(colour.rgb / colour.a, 0.0, 1.0);
        colour.rgb = mix(straight, Daltonize(straight, colorBlindness), intensity) * colour.a;
    }
    FragColor = colour;
}
