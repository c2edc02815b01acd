#version 330 core
// Ship tiles: one quad per instance, each showing one cell of the ship sprite sheet.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 iPosition;
layout(location = 5) in float iScale;
layout(location = 6) in float iRotation;
layout(location = 7) in int iFrame;

uniform mat4 projView;
uniform float windowDim;
uniform int texRows;
uniform int texCols;

out vec2 vTexCoord;
out vec4 vColor;

void main()
{
    // Positive rotation turns clockwise on screen, as everywhere in the game.
    float c = cos(iRotation);
    float s = sin(iRotation);
    vec2 local = aPosition * iScale;
    vec2 turned = vec2(local.x * c + local.y * s, -local.x * s + local.y * c);
    gl_Position = projView * vec4((turned + iPosition) * windowDim, 0.0, 1.0);

    int column = iFrame % texCols;
    int row = iFrame / texCols;
    vec2 cell = vec2(1.0 / float(texCols), 1.0 / float(texRows));
    vTexCoord = aTexCoord * cell + vec2(float(column), float(row)) * cell;
    vColor = aColor;
}
