#version 330 core
// Slowly drifting, softly lit space clouds in one colour.
in vec2 vTexCoord;

uniform float time;
uniform vec4 color;

out vec4 FragColor;

float Hash(vec2 p)
{
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x),
               u.y);
}

float Fbm(vec2 p)
{
    float sum = 0.0;
    float amplitude = 0.5;
    for (int octave = 0; octave < 5; ++octave)
    {
        sum += amplitude * Noise(p);
        p = p * 2.03 + vec2(17.0, 9.0);
        amplitude *= 0.5;
    }
    return sum;
}

void main()
{
    vec2 p = vTexCoord * 4.0;
    vec2 drift = vec2(time * 0.02, time * 0.013);
    float warp = Fbm(p + drift);
    float density = Fbm(p + warp * 1.5 - drift);
    density = smoothstep(0.35, 0.85, density);
    float light = 0.75 + 0.25 * Fbm(p * 2.0 + drift * 2.0);
    FragColor = vec4(color.rgb * light, color.a * density);
}
