#version 330 core
// The world image as it reaches the screen.
in vec2 vTexCoord;

uniform sampler2D screenTexture;

out vec4 FragColor;

void main()
{
    FragColor = vec4(texture(screenTexture, vTexCoord).rgb, 1.0);
}
