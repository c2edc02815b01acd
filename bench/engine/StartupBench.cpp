#include "app/GameApp.h"
#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

// A fresh process per run, as a player starts the game: the child boots the real game and
// reports the moment its first frame has been presented; the parent times from the fork.
void StartupToFirstFrame(benchmark::State& state)
{
    for (auto _ : state)
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
        {
            state.SkipWithError("pipe failed");
            return;
        }
        const auto start = Clock::now();
        const pid_t child = fork();
        if (child == 0)
        {
            close(pipeEnds[0]);
            GameApp game;
            if (game.Startup() == 0)
                game.RunFrame();
            const char done = 1;
            (void)write(pipeEnds[1], &done, 1);
            game.Shutdown();
            _exit(0);
        }
        close(pipeEnds[1]);
        char done = 0;
        const bool reported = read(pipeEnds[0], &done, 1) == 1;
        const auto presented = Clock::now();
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!reported)
        {
            state.SkipWithError("the game did not present a frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(presented - start).count());
    }
}
BENCHMARK(StartupToFirstFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    SetUpTestEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
