// A late flight as the game flies it: a level-5 player in a 36-tile ship with five guns
// takes a Hard station, and the cargo run fills up with what the event system sends for
// that level and difficulty: enemy groups every interval, hazard fields, their rocks and
// mines, everybody's shots and the particles of it all. Nothing is placed by hand but the
// player's ship; the flight is warmed up by running the game until several ship groups
// and event groups have arrived, and then frames are timed at 1280 × 720. With
// QUILLANE_SCREENSHOTS naming a folder, the first frame after the warm-up is kept there as
// late_flight.png.
#include "../BenchClock.h"
#include "app/ControllerScene.h"
#include "app/Engine.h"
#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Angles.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/OptionValues.h"
#include "engine/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/TransitionScene.h"
#include "game/CampaignState.h"
#include "game/RunState.h"
#include "game/content/AsteroidField.h"
#include "game/content/EventSystem.h"
#include "game/content/EventsConfig.h"
#include "game/content/MineField.h"
#include "game/economy/GeneralBalancing.h"
#include "game/economy/WeightedLevel.h"
#include "game/scenes/PauseScene.h"
#include "game/scenes/SandboxScene.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationNode.h"
#include "game/ships/BuildingsConfig.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/EnemyShipController.h"
#include "game/ships/turrets/ProjectileController.h"
#include "game/ships/turrets/ProjectileManager.h"
#include "game/ships/turrets/TurretInstance.h"
#include "graphics/Background.h"
#include "graphics/Fonts.h"
#include "graphics/FramePasses.h"
#include "graphics/GL.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/WindowState.h"
#include "particles/ParticleController.h"
#include "particles/ParticleManager.h"
#include "physics/PhysicsAdvanced.h"
#include "physics/Transform.h"
#include "support/TestEnvironment.h"
#include "ui/UiButton.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"

#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;
using Hull = std::unordered_map<Vec2i, Building, TileHash>;

// The window's size: 1280 × 720 unless QUILLANE_TEST_SCREEN gives another ("1920x1080"),
// which the display must be able to hold.
struct ScreenSize
{
    int width = 1280;
    int height = 720;
};
ScreenSize AskedScreen()
{
    ScreenSize size;
    const char* asked = std::getenv("QUILLANE_TEST_SCREEN");
    int width = 0, height = 0;
    char rest = 0;
    if (asked != nullptr && std::sscanf(asked, "%dx%d%c", &width, &height, &rest) == 2 && width >= 320 &&
        height >= 200 && width <= 7680 && height <= 4320)
        size = {width, height};
    return size;
}
constexpr std::int32_t PlayerLevel = 5;
// The purse adds levels by the square root of the player's worth; with an empty purse this
// hull alone (about 1,300 in tiles and guns) is worth one level, so the events come from the
// level-6 groups, the nearest a level-5 player with five guns can fly.
constexpr float PlayerMoney = 0.0f;
// On Hard the ship groups come at 4 s and then every 32 s, the event groups at once and
// then every 96 s: by 110 s four ship groups and two event groups have arrived.
constexpr float WarmUpSeconds = 110.0f;
// The warm-up only updates, as drawing on the software renderer would take minutes; the
// last two seconds are whole frames, so what only drawing settles has settled.
constexpr int DrawnWarmUpFrames = 120;
constexpr int UpdateFrames = 600;
constexpr int SoftwareFrames = 300;
constexpr int SplitFrames = 120;
constexpr unsigned Seed = 20240612u;

Building FlightTile(BuildingType type, const char* turret = nullptr, float rotation = 0.0f)
{
    Building tile;
    tile.type = type;
    tile.health = buildingHealth.at(type);
    if (turret != nullptr)
    {
        tile.turret = std::make_unique<TurretInstance>();
        FindTurret(*tile.turret, turret);
        tile.turret->rotation = rotation;
    }
    return tile;
}

// A hull a player could have built by level 5, 36 tiles on five columns and eight rows:
// two machine guns around a spread gun at the bow, a basic turret on each flank, shielding
// along the sides, fourteen generators feeding the guns and three boosters, three cargo
// holds around the control room. Every generator's power is drawn.
Hull FlightPlayerHull()
{
    using B = BuildingType;
    Hull hull;
    const auto row = [&hull](int y, std::array<B, 5> types)
    {
        for (int x = -2; x <= 2; ++x)
            hull.emplace(Vec2i{x, y}, FlightTile(types[static_cast<std::size_t>(x + 2)]));
    };
    row(3, {B::ShieldingTile, B::GeneratorTile, B::GeneratorTile, B::GeneratorTile, B::ShieldingTile});
    row(2, {B::AttachmentPort, B::GeneratorTile, B::GeneratorTile, B::GeneratorTile, B::AttachmentPort});
    row(1, {B::ShieldingTile, B::GeneratorTile, B::GeneratorTile, B::GeneratorTile, B::ShieldingTile});
    row(0, {B::ShieldingTile, B::CargoTile, B::ControlRoom, B::CargoTile, B::ShieldingTile});
    row(-1, {B::ShieldingTile, B::GeneratorTile, B::CargoTile, B::GeneratorTile, B::ShieldingTile});
    row(-2, {B::ShieldingTile, B::GeneratorTile, B::GeneratorTile, B::GeneratorTile, B::ShieldingTile});
    for (int x = -1; x <= 1; ++x)
        hull.emplace(Vec2i{x, -3}, FlightTile(B::BoostTile));
    hull.emplace(Vec2i{-1, 4}, FlightTile(B::AttachmentPort, "Machine Gun"));
    hull.emplace(Vec2i{0, 4}, FlightTile(B::AttachmentPort, "Spread Gun"));
    hull.emplace(Vec2i{1, 4}, FlightTile(B::AttachmentPort, "Machine Gun"));
    hull[{-2, 2}] = FlightTile(B::AttachmentPort, "Basic Turret", -Pi / 2.0f);
    hull[{2, 2}] = FlightTile(B::AttachmentPort, "Basic Turret", Pi / 2.0f);
    return hull;
}

// The player's ship as a save brings it back: the player-ship archetype with the saved
// tiles, purse and level, loaded and started, then managed.
Entity& AddPlayerShip()
{
    EntityManager& entities = EntityManager::Get();
    auto entity = std::make_unique<Entity>(*entities.FindArchetype(playerShipArchetype)->prototype);
    entity->name = "PlayerShip";
    Ship& ship = *entity->GetComponent<Ship>();
    ship.buildings = FlightPlayerHull();
    ship.thrusterForce = startingThrust;
    ship.rotationalThrusterForce = startingRotationalThrust;
    // The enemies' shots and the mines then pass through it, so the flight lasts.
    ship.immortal = true;
    PlayerShipController& controller = *entity->GetComponent<PlayerShipController>();
    controller.currentLevel = PlayerLevel;
    controller.money = PlayerMoney;
    entity->Load();
    entity->Init();
    return *entities.AddEntity(std::move(entity));
}

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Whether a timeline fired in the frame just run, from its state before the frame: the
// first wait ran out, or the interval wrapped around.
struct TimelineWatch
{
    const Timeline& timeline;
    TimelineTimer::State before = TimelineTimer::State::Stop;
    float between = 0.0f;
    int fired = 0;

    void Before()
    {
        before = timeline.timeBefore.timerState;
        between = timeline.timeBetween.currentTime;
    }
    void After()
    {
        const bool firstWaitOver =
            before == TimelineTimer::State::Running && timeline.timeBefore.timerState != TimelineTimer::State::Running;
        if (firstWaitOver || timeline.timeBetween.currentTime > between)
            ++fired;
    }
};

// The game started as its own start-up starts it (a hidden window here, resized to
// 1280 × 720 or the asked size, and the UI library on it with the game's fonts), the player's ship made,
// a Hard station chosen on the map and the flight entered as the map's countdown enters
// it; then warmed up. Destroying it shuts the game down.
class LateFlight
{
public:
    // Seconds on the wall clock, and on this thread's own clock for the update and draw.
    struct Times
    {
        double update = 0.0;
        double draw = 0.0;
        double finish = 0.0;
        double updateCpu = 0.0;
        double drawCpu = 0.0;
        double processCpu = 0.0; // every thread's, from the update to the end of the finish
    };

    LateFlight()
    {
        if (TestEnv().root.empty())
            SetUpTestEnvironment();
        std::filesystem::create_directories(TestEnv().saveFolder);
        RandomEngine().seed(Seed);
        // The graphics system's own glfwInit then finds the library started and the window
        // hint kept.
        glfwInit();
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        engine.emplace();
        SceneSystem& scenes = SceneSystem::Get();
        scenes.AddScene<ControllerScene>(true);
        scenes.AddScene<PauseScene>(true);
        scenes.AddScene<TransitionScene>(true);
        glfwSetFramebufferSizeCallback(window, OnFramebufferResize);
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::StyleColorsDark();
        ImGui_ImplGlfw_InitForOpenGL(window, true);
        ImGui_ImplOpenGL3_Init("#version 330 core");
        LoadGameFonts();

        // As a window the player sized on this desktop; the first frame's switch to full
        // screen is left out.
        const ScreenSize asked = AskedScreen();
        glfwSetWindowSize(window, asked.width, asked.height);
        int width = 0, height = 0;
        glfwGetFramebufferSize(window, &width, &height);
        OnFramebufferResize(window, width, height);
        firstFrame = false;
        paused = pauseRequested = false;
        deltaTime = unpausedDeltaTime = Dt;
        vfx = true;

        scenes.SwitchScene<SandboxScene>();
        AddPlayerShip();
        GenerateStations();
        for (std::size_t k = 0; k < currentStation.children.size(); ++k)
            if (currentStation.children[k].difficulty == Difficulty::Hard)
                currentStation.selectedChild = static_cast<std::int32_t>(k);
        launched = true;
        tutorialRun = false;
        SwitchToTransport();

        const int warmUpFrames = static_cast<int>(std::lround(WarmUpSeconds / Dt));
        for (int i = 0; i < warmUpFrames - DrawnWarmUpFrames; ++i)
            UpdateOnly();
        for (int i = 0; i < DrawnWarmUpFrames; ++i)
            Frame(true);
        if (const char* folder = std::getenv("QUILLANE_SCREENSHOTS"))
        {
            keepAs = std::string(folder) + "/late_flight.png";
            Frame(true);
            keepAs.clear();
        }
    }

    ~LateFlight()
    {
        engine->ExitAll();
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplGlfw_Shutdown();
        ForgetFonts();
        ImGui::DestroyContext();
        engine.reset();
        // The flow's state goes back to that of a fresh start.
        launched = eventsEnabled = tutorialRun = false;
        currentStation = StationNode{};
        EventSystem::Get().currentDifficulty = nullptr;
    }

    // One pass of the main loop with its clock fixed at 1/60 s: the events and the UI
    // frame, the engine's update and draw, and the swap. With finish the renderer's work is
    // waited for inside the frame's time; without, after it, so the next frame starts with
    // the renderer idle either way.
    Times Frame(bool finish)
    {
        BeginFrame();
        Times times;
        const double processStart = ProcessCpuSeconds();
        const double cpuStart = ThreadCpuSeconds();
        const auto start = Clock::now();
        engine->Update(Dt);
        const auto updated = Clock::now();
        const double cpuUpdated = ThreadCpuSeconds();
        engine->Draw();
        const auto drawn = Clock::now();
        times.updateCpu = cpuUpdated - cpuStart;
        times.drawCpu = ThreadCpuSeconds() - cpuUpdated;
        if (finish)
            glFinish();
        const auto finished = Clock::now();
        times.processCpu = ProcessCpuSeconds() - processStart;
        times.update = Seconds(start, updated);
        times.draw = Seconds(updated, drawn);
        times.finish = Seconds(drawn, finished);
        glFinish();
        if (!keepAs.empty())
            KeepBackBuffer(keepAs);
        const auto swapStart = Clock::now();
        glfwSwapBuffers(window);
        swapSeconds = Seconds(swapStart, Clock::now());
        EndFrame();
        return times;
    }

    // Frames' time by what it was spent on, in seconds, summed over the frames.
    struct Shares
    {
        double update = 0.0;
        double clear = 0.0;
        double particles = 0.0;
        double projectiles = 0.0;
        double ships = 0.0;
        double uiElements = 0.0;
        double sprites = 0.0;
        double otherSystems = 0.0;
        double postProcessing = 0.0;
        double uiPass = 0.0;
        double total = 0.0;
        // The backgrounds by entity name: the nebula, the stars, the planets, a field's haze.
        std::map<std::string, double> backgroundEntities;
    };
    // The same pass drawing the world one kind of entity at a time, with the renderer
    // waited for between kinds and after each pass, so the frame splits by what costs.
    void SplitFrame(Shares& shares)
    {
        BeginFrame();
        const auto start = Clock::now();
        auto mark = start;
        const auto lap = [&mark](double& into)
        {
            glFinish();
            const auto now = Clock::now();
            into += Seconds(mark, now);
            mark = now;
        };
        engine->Update(Dt);
        lap(shares.update);
        BeginWorldPass();
        lap(shares.clear);
        for (const auto& [type, system] : engine->Systems())
        {
            if (type != std::type_index(typeid(EntityManager)))
            {
                system->Draw();
                lap(shares.otherSystems);
                continue;
            }
            // EntityManager::Draw's own walk, lapped where the kind changes.
            const std::vector<Entity*> inOrder = EntityManager::Get().EntitiesInDrawOrder();
            double ignored = 0.0;
            double* current = &ignored;
            lap(ignored);
            const std::optional<EntityView> view = EntityManager::Get().CameraView();
            for (Entity* entity : inOrder)
            {
                if (entity->isDestroyed)
                    continue;
                double* kind = entity->GetComponent<Background>() != nullptr ? &shares.backgroundEntities[entity->name]
                                                                             : &KindShare(*entity, shares);
                if (kind != current)
                {
                    lap(*current);
                    current = kind;
                }
                entity->Draw(view ? &*view : nullptr);
            }
            lap(*current);
        }
        CompositeWorldPass();
        lap(shares.postProcessing);
        RenderUiPass();
        lap(shares.uiPass);
        shares.total += Seconds(start, mark);
        glfwSwapBuffers(window);
        EndFrame();
    }

    // What the flight holds now.
    void Report(benchmark::State& state) const
    {
        std::size_t enemies = 0, fields = 0, backgrounds = 0;
        EntityManager::Get().ForEachEntity(
            [&](Entity& entity)
            {
                if (entity.isDestroyed)
                    return;
                const Ship* ship = entity.GetComponent<Ship>();
                if (ship != nullptr && !ship->destroyed && entity.GetComponent<EnemyShipController>() != nullptr)
                    ++enemies;
                if (entity.GetComponent<AsteroidField>() != nullptr || entity.GetComponent<MineField>() != nullptr)
                    ++fields;
                if (entity.GetComponent<Background>() != nullptr)
                    ++backgrounds;
            });
        std::size_t particles = 0;
        for (const auto& [z, bucket] : ParticleManager::Get().Buckets())
            particles += bucket.ParticleCount();
        const Entity* player = EntityManager::Get().GetPlayerShip();
        state.counters["entities"] = static_cast<double>(EntityManager::Get().Count());
        state.counters["enemy_ships"] = static_cast<double>(enemies);
        state.counters["hazard_fields"] = static_cast<double>(fields);
        state.counters["backgrounds"] = static_cast<double>(backgrounds);
        state.counters["projectiles"] = static_cast<double>(ProjectileManager::Get().Projectiles().size());
        state.counters["particles"] = static_cast<double>(particles);
        state.counters["ship_groups"] = shipWatch.fired;
        state.counters["event_groups"] = eventWatch.fired;
        state.counters["weighted_level"] = GetWeightedLevel();
        state.counters["player_tiles"] =
            player != nullptr ? static_cast<double>(player->GetComponent<Ship>()->buildings.size()) : 0.0;
        state.counters["flight_s"] = static_cast<double>(frames) * Dt;
        state.SetLabel(std::to_string(screenWidth) + "x" + std::to_string(screenHeight));
        const Transform* at = player != nullptr ? player->GetComponent<Transform>() : nullptr;
        state.counters["player_from_start"] = at != nullptr ? at->position.Length() : 0.0;
    }

    // The buffer swap of the last frame, which the frame's time leaves out.
    double SwapSeconds() const { return swapSeconds; }

private:
    void BeginFrame()
    {
        glfwPollEvents();
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        InputSystem::Get().ReadFrame();
        shipWatch.Before();
        eventWatch.Before();
    }

    void EndFrame()
    {
        shipWatch.After();
        eventWatch.After();
        HoldPlayerStill();
        ++frames;
    }

    // The finished frame, as the window would show it, written as an image for a person to
    // look at.
    static void KeepBackBuffer(const std::string& path)
    {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(screenWidth) * screenHeight * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, screenWidth, screenHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        stbi_flip_vertically_on_write(1);
        stbi_write_png(path.c_str(), screenWidth, screenHeight, 4, rgba.data(), screenWidth * 4);
    }

    // A frame without drawing. What the particle draw does on the CPU besides the upload
    // is done instead: the current buffer drops its spent particles.
    void UpdateOnly()
    {
        BeginFrame();
        engine->Update(Dt);
        ImGui::EndFrame();
        for (const auto& [z, bucket] : ParticleManager::Get().Buckets())
            bucket.buffers[bucket.cursor]->RemoveExpired(particleTime);
        EndFrame();
    }

    // The player waits for the enemies at the start: whatever speed a ram gave the ship is
    // taken away before it moves the ship, while the bumps still push the rammers off.
    static void HoldPlayerStill()
    {
        Entity* player = EntityManager::Get().GetPlayerShip();
        if (player == nullptr)
            return;
        if (PhysicsAdvanced* physics = player->GetComponent<PhysicsAdvanced>())
        {
            physics->velocity = {};
            physics->rotationalVelocity = 0.0f;
        }
    }

    // The share an entity's draw counts toward, by what it draws; backgrounds aside.
    static double& KindShare(const Entity& entity, Shares& shares)
    {
        if (entity.GetComponent<ParticleController>() != nullptr)
            return shares.particles;
        if (entity.GetComponent<ProjectileController>() != nullptr)
            return shares.projectiles;
        if (entity.GetComponent<Ship>() != nullptr)
            return shares.ships;
        if (entity.GetComponent<UiImage>() != nullptr || entity.GetComponent<UiButton>() != nullptr ||
            entity.GetComponent<UiFloatingText>() != nullptr)
            return shares.uiElements;
        return shares.sprites;
    }

    std::optional<Engine> engine;
    TimelineWatch shipWatch{shipGroups};
    TimelineWatch eventWatch{eventGroups};
    long frames = 0;
    double swapSeconds = 0.0;
    std::string keepAs; // where the next frame is kept as an image, when set
};

// The flight of this process. The texture and mesh caches keep their OpenGL names for
// the life of the process, so only the first game started in it draws; the benchmarks
// therefore share one flight, which flies on from one to the next, and start none after
// another benchmark has started a game (run them alone: --benchmark_filter=LateFlight).
LateFlight* Flight(benchmark::State& state)
{
    static std::optional<LateFlight> flight;
    if (!flight && initialWidth != 0)
    {
        state.SkipWithError("another game was started in this process first; run with --benchmark_filter=LateFlight");
        return nullptr;
    }
    if (!flight)
    {
        flight.emplace();
        // Registered after the engine's singletons were made, so it runs before they go.
        std::atexit([] { flight.reset(); });
    }
    return &*flight;
}

// One frame of the game's own work on one core: Engine::Update and Engine::Draw, timed on
// this thread's clock. The draw builds its instance records and hands them to OpenGL entity
// by entity, so the records cannot be timed apart from the submission; update_ms and
// draw_ms are the two shares. On the software renderer the draw's share also holds the
// renderer's work on this thread (state validation, vertex processing, binning); its
// pixels are filled on worker threads, and draw_wall_ms is the draw as the wall clock saw
// it, waits for those threads at the render-target switches included.
void BM_LateFlightUpdateAndDrawLists(benchmark::State& state)
{
    LateFlight* flight = Flight(state);
    if (flight == nullptr)
        return;
    std::vector<double> frames, updates, draws, drawWalls;
    for (auto _ : state)
    {
        const LateFlight::Times times = flight->Frame(false);
        frames.push_back(times.updateCpu + times.drawCpu);
        updates.push_back(times.updateCpu);
        draws.push_back(times.drawCpu);
        drawWalls.push_back(times.draw);
        state.SetIterationTime(times.updateCpu + times.drawCpu);
    }
    state.counters["median_ms"] = Median(frames) * 1e3;
    state.counters["p95_ms"] = Percentile95(frames) * 1e3;
    state.counters["update_ms"] = Median(updates) * 1e3;
    state.counters["draw_ms"] = Median(draws) * 1e3;
    state.counters["draw_wall_ms"] = Median(drawWalls) * 1e3;
    flight->Report(state);
}
BENCHMARK(BM_LateFlightUpdateAndDrawLists)->UseManualTime()->Iterations(UpdateFrames)->Unit(benchmark::kMillisecond);

// The whole frame on the software renderer: update, draw, the post-processing with the
// backgrounds and the screen effects on (as a flight starts with "VFX" on), and the wait
// until every pixel is filled. The swap that shows it is left out and reported apart.
// process_cpu_ms is the frame's CPU time over all threads: on a shared machine the wall
// clock also counts the other processes, and the renderer can at best spread this over
// the cores it has.
void BM_LateFlightFullFrameSoftware(benchmark::State& state)
{
    LateFlight* flight = Flight(state);
    if (flight == nullptr)
        return;
    std::vector<double> frames, updates, draws, finishes, swaps, processCpu;
    for (auto _ : state)
    {
        const LateFlight::Times times = flight->Frame(true);
        const double frame = times.update + times.draw + times.finish;
        frames.push_back(frame);
        updates.push_back(times.update);
        draws.push_back(times.draw);
        finishes.push_back(times.finish);
        swaps.push_back(flight->SwapSeconds());
        processCpu.push_back(times.processCpu);
        state.SetIterationTime(frame);
    }
    const double median = Median(frames);
    state.counters["median_ms"] = median * 1e3;
    state.counters["p95_ms"] = Percentile95(frames) * 1e3;
    state.counters["fps"] = 1.0 / median;
    state.counters["update_ms"] = Median(updates) * 1e3;
    state.counters["draw_ms"] = Median(draws) * 1e3;
    state.counters["finish_ms"] = Median(finishes) * 1e3;
    state.counters["swap_ms"] = Median(swaps) * 1e3;
    state.counters["process_cpu_ms"] = Median(processCpu) * 1e3;
    flight->Report(state);
}
BENCHMARK(BM_LateFlightFullFrameSoftware)->UseManualTime()->Iterations(SoftwareFrames)->Unit(benchmark::kMillisecond);

// The same frames split by what is drawn, the renderer waited for after each kind of
// entity in draw order and after each pass, in milliseconds per frame. The waits keep the
// renderer from working ahead, so the shares add up to a little more than a frame. Each
// background entity also gets a counter under its own name.
void BM_LateFlightWhereTheFrameGoes(benchmark::State& state)
{
    LateFlight* flight = Flight(state);
    if (flight == nullptr)
        return;
    LateFlight::Shares shares;
    for (auto _ : state)
    {
        const double before = shares.total;
        flight->SplitFrame(shares);
        state.SetIterationTime(shares.total - before);
    }
    const double perFrame = 1e3 / static_cast<double>(state.iterations());
    const std::array<std::pair<const char*, double>, 10> named = {{
        {"update_ms", shares.update},
        {"clear_ms", shares.clear},
        {"particles_ms", shares.particles},
        {"projectiles_ms", shares.projectiles},
        {"ships_ms", shares.ships},
        {"ui_elements_ms", shares.uiElements},
        {"sprites_ms", shares.sprites},
        {"other_systems_ms", shares.otherSystems},
        {"post_processing_ms", shares.postProcessing},
        {"ui_pass_ms", shares.uiPass},
    }};
    for (const auto& [counter, seconds] : named)
        state.counters[counter] = seconds * perFrame;
    for (const auto& [name, seconds] : shares.backgroundEntities)
    {
        state.counters["backgrounds_ms"] += seconds * perFrame;
        state.counters[name + "_ms"] = seconds * perFrame;
    }
    flight->Report(state);
}
BENCHMARK(BM_LateFlightWhereTheFrameGoes)->UseManualTime()->Iterations(SplitFrames)->Unit(benchmark::kMillisecond);
}
