#version 330 core
// The blocks of a mostly clear picture that hold colour (a star field, dust): one quad per
// instance, turned half a circle as the background layer it stands for, showing its block
// from the picture's atlas.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 iCentre;
layout(location = 4) in vec2 iAtlasUv;

uniform mat4 projView;
uniform float windowDim;
uniform vec2 blockSize;  // world units
uniform vec2 atlasBlock; // a block's extent in the atlas
uniform vec4 tintColor;

out vec2 vTexCoord;
out vec4 vColor;

void main()
{
    gl_Position = projView * vec4((iCentre - aPosition * blockSize) * windowDim, 0.0, 1.0);
    vTexCoord = iAtlasUv + aTexCoord * atlasBlock;
    vColor = aColor * tintColor;
}
