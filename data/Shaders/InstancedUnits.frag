#version 330 core
// Instanced draws without bindless textures (projectiles and particles): the images of one
// draw are bound to up to sixteen texture units and each instance names its unit. GLSL 3.30
// indexes sampler arrays only with constants, hence the switch; level 0 is read explicitly
// because neighbouring instances may pick different units within one pixel quad.
in vec2 vTexCoord;
in vec4 vColor;
flat in uvec2 vTextureHandle;

uniform sampler2D images[16];

out vec4 FragColor;

// An instance with no image is its plain colour, as with bindless handles. One whose image
// found no unit free (0xFFFFFFFE) is a soft round glow in its colours, which still reads
// as smoke, a spark or a flash where a hard square would not.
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
    default:
        if (vTextureHandle.x == 0xFFFFFFFEu)
        {
            vec2 fromCentre = vTexCoord * 2.0 - 1.0;
            float falloff = clamp(1.0 - dot(fromCentre, fromCentre), 0.0, 1.0);
            colour = vec4(1.0, 1.0, 1.0, falloff * falloff);
        }
        break;
    }
    FragColor = colour * vColor;
}
