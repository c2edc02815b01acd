#version 330 core
#extension GL_ARB_bindless_texture : require
// Instanced draws where every instance names its own texture by a bindless handle.
in vec2 vTexCoord;
in vec4 vColor;
flat in uvec2 vTextureHandle;

out vec4 FragColor;

void main()
{
    if (vTextureHandle == uvec2(0u))
    {
        FragColor = vColor;
        return;
    }
    FragColor = texture(sampler2D(vTextureHandle), vTexCoord) * vColor;
}
