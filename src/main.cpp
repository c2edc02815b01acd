#include "app/GameApp.h"

int main()
{
    GameApp game;
    return game.Run();
}
