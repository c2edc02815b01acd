#version 330 core
// Projectiles: one quad per instance; with bindless textures each instance carries its own.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 iPosition;
layout(location = 5) in float iScale;
layout(location = 6) in float iRotation;
layout(location = 7) in int iFrame;
layout(location = 8) in uvec2 iTextureHandle;

uniform mat4 projView;
uniform float windowDim;

out vec2 vTexCoord;
out vec4 vColor;
flat out uvec2 vTextureHandle;

void main()
{
    float c = cos(iRotation);
    float s = sin(iRotation);
    vec2 local = aPosition * iScale;
    vec2 turned = vec2(local.x * c + local.y * s, -local.x * s + local.y * c);
    gl_Position = projView * vec4((turned + iPosition) * windowDim, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vColor = aColor;
    vTextureHandle = iTextureHandle;
}
