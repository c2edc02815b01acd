#version 330 core
// Instanced projectiles without bindless textures: the images of one draw are bound to up
// to sixteen texture units and each instance names its unit. GLSL 3.30 indexes sampler
// arrays only with constants, hence the switch; level 0 is read explicitly because
// neighbouring instances may pick different units within one pixel quad.
in vec2 vTexCoord;
in vec4 vColor;
flat in uvec2 vTextureHandle;

uniform sampler2D images[16];

out vec4 FragColor;

void main()
{
    vec4 colour = vec4(1.0);
    switch (int(vTextureHandle.x))
    {
    case 0: colour = textureLod(images[0], vTexCoord, 0.0); break;
    case 1: colour = textureLod(images[1], vTexCoord, 0.0); break;
    case 2: colour = textureLod(images[2], vTexCoord, 0.0); break;
    case 3: colour = textureLod(images[3], vTexCoord, 0.0); break;
    case 4: colour = textureLod(images[4], vTexCoord, 0.0); break;
    case 5: colour = textureLod(images[5], vTexCoord, 0.0); break;
    case 6: colour = textureLod(images[6], vTexCoord, 0.0); break;
    case 7: colour = textureLod(images[7], vTexCoord, 0.0); break;
    case 8: colour = textureLod(images[8], vTexCoord, 0.0); break;
    case 9: colour = textureLod(images[9], vTexCoord, 0.0); break;
    case 10: colour = textureLod(images[10], vTexCoord, 0.0); break;
    case 11: colour = textureLod(images[11], vTexCoord, 0.0); break;
    case 12: colour = textureLod(images[12], vTexCoord, 0.0); break;
    case 13: colour = textureLod(images[13], vTexCoord, 0.0); break;
    case 14: colour = textureLod(images[14], vTexCoord, 0.0); break;
    case 15: colour = textureLod(images[15], vTexCoord, 0.0); break;
    default: break;
    }
    FragColor = colour * vColor;
}
