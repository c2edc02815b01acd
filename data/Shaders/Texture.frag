#version 330 core
in vec2 vTexCoord;
in vec4 vColor;

uniform sampler2D spriteTexture;

out vec4 FragColor;

void main()
{
    FragColor = texture(spriteTexture, vTexCoord) * vColor;
}
