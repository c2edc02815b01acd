#version 330 core
// Particles: every particle is animated here from its own record alone (age, fade,
// growth, spin and drift), so living particles cost the CPU nothing.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 3) in vec2 iPosition;
layout(location = 4) in vec2 iVelocity;
layout(location = 5) in vec4 iColorBegin;
layout(location = 6) in vec4 iColorEnd;
layout(location = 7) in float iSizeBegin;
layout(location = 8) in float iSizeEnd;
layout(location = 9) in float iRotation;
layout(location = 10) in float iRotationSpeed;
layout(location = 11) in float iSpawnTime;
layout(location = 12) in float iLifeTime;
layout(location = 13) in uvec2 iTextureHandle;
layout(location = 14) in vec4 iExtra;

uniform mat4 projView;
uniform float windowDim;
uniform float time;

out vec2 vTexCoord;
out vec4 vColor;
flat out uvec2 vTextureHandle;

void main()
{
    float age = time - iSpawnTime;
    // Dead or not yet born: collapse to nothing. A particle of no life is never seen.
    float alive = (age >= 0.0 && age < iLifeTime) ? 1.0 : 0.0;
    float t = clamp(age / max(iLifeTime, 1e-6), 0.0, 1.0);

    float size = mix(iSizeBegin, iSizeEnd, t) * alive;
    float angle = iRotation + iRotationSpeed * age;
    float c = cos(angle);
    float s = sin(angle);
    vec2 local = aPosition * size;
    vec2 turned = vec2(local.x * c + local.y * s, -local.x * s + local.y * c);
    vec2 centre = iPosition + iVelocity * age;
    gl_Position = projView * vec4((turned + centre) * windowDim, 0.0, 1.0);

    vTexCoord = aTexCoord * iExtra.zw + iExtra.xy;
    vColor = mix(iColorBegin, iColorEnd, t);
    vTextureHandle = iTextureHandle;
}
