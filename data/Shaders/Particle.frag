#version 330 core
// Particles without bindless textures: an instance cannot name its own image, so each one
// is drawn as a soft round glow in its colours, which still reads as smoke, sparks or a
// flash where a hard square would not.
in vec2 vTexCoord;
in vec4 vColor;

out vec4 FragColor;

void main()
{
    vec2 fromCentre = vTexCoord * 2.0 - 1.0;
    float falloff = clamp(1.0 - dot(fromCentre, fromCentre), 0.0, 1.0);
    falloff *= falloff;
    if (falloff <= 0.0)
        discard;
    FragColor = vec4(vColor.rgb, vColor.a * falloff);
}
