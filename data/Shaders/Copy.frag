#version 330 core
// A picture laid over the bound target as it is; the blending does the rest.
in vec2 vTexCoord;

uniform sampler2D screenTexture;

out vec4 FragColor;

void main()
{
    FragColor = texture(screenTexture, vTexCoord);
}
