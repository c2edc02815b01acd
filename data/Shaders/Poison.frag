#version 330 core
// A churning green haze, brighter at its swirling veins, fading at the edges.
in vec2 vTexCoord;

uniform float time;
uniform float speed;

out vec4 FragColor;

void main()
{
    vec2 p = vTexCoord * 6.0;
    float t = time * speed;
    float v = sin(p.x + t) + sin(p.y * 1.3 - t * 0.7) + sin((p.x + p.y) * 0.7 + t * 1.3);
    v += sin(length(p - vec2(3.0)) * 2.0 - t * 1.7);
    float veins = 0.5 + 0.5 * sin(v * 2.2);
    vec2 centred = vTexCoord * 2.0 - 1.0;
    float edge = 1.0 - smoothstep(0.6, 1.0, length(centred));
    vec3 haze = mix(vec3(0.12, 0.45, 0.08), vec3(0.55, 1.0, 0.25), veins);
    FragColor = vec4(haze, (0.35 + 0.35 * veins) * edge);
}
