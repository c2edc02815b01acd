#version 330 core
// A hazard quad whose texture coordinates feed a moving toxic pattern.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;

uniform mat4 projView;
uniform mat4 world;
uniform vec2 uvScale;
uniform vec2 uvTransl;

out vec2 vTexCoord;

void main()
{
    gl_Position = projView * world * vec4(aPosition, 0.0, 1.0);
    vTexCoord = aTexCoord * uvScale + uvTransl;
}
