/*
 * Runs the game; the exit code is whatever GameApp::Run returns.
 */
#include "engine/GameApp.h"

int main()
{
    GameApp game;
    return game.Run();
}
