#version 330 core
// One object drawn with a texture, or one cell of a sprite sheet, tinted.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;

uniform mat4 projView;
uniform mat4 world;
uniform vec2 uvScale;
uniform vec2 uvTransl;
uniform vec4 tintColor;

out vec2 vTexCoord;
out vec4 vColor;

void main()
{
    gl_Position = projView * world * vec4(aPosition, 0.0, 1.0);
    vTexCoord = aTexCoord * uvScale + uvTransl;
    vColor = aColor * tintColor;
}
