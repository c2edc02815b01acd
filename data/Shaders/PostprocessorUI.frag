#version 330 core
// The UI layer, composited over the world with its own alpha.
in vec2 vTexCoord;

uniform sampler2D screenTexture;

out vec4 FragColor;

void main()
{
    FragColor = texture(screenTexture, vTexCoord);
}
