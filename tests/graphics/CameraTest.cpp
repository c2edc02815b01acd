/*
 * Covers the camera settings from JSON text to the live camera. The CameraJson tests convert
 * single Camera objects, while the CameraManager tests prepare the config file, call Init or
 * SetCamera, and check the camera list, currentCamera, the trace log and the file as it was left.
 * The manager, the current camera and the file are shared by the whole process, so each test that
 * uses them first removes or rewrites the file and runs Init again.
 */
#include "engine/Angles.h"
#include "graphics/CameraManager.h"
#include "support/JsonContract.h"

#include "ecs/serialization/JsonFiles.h"
#include "engine/SavePath.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace
{
// The trace log grows for the whole process; each check looks only at what its own steps
// added.
class TraceSince
{
public:
    // Remembers how long the log is now, so the object has to be created before the steps it is
    // meant to watch.
    TraceSince() : start(Log().size()) {}
    std::string Text() const { return Log().substr(start); }
    bool Has(const std::string& line) const { return Text().find(line) != std::string::npos; }

private:
    // Read from disk on each call, so lines written after construction are seen.
    static std::string Log() { return ReadWholeFile(SavePath("trace.log")); }
    std::size_t start;
};

// Returns the manager's own object and not a copy, which lets a test compare its address with
// currentCamera. A missing name throws and so fails the test that asked.
const Camera& Find(const std::string& name)
{
    for (const Camera& camera : CameraManager::Get().Cameras())
        if (camera.name == name)
            return camera;
    throw std::runtime_error("no camera " + name);
}

void WriteCamerasFile(const Json& j)
{
    WriteJsonFile(CamerasConfigPath, j, false);
}
}

TEST(CameraJson, WritesTheConfiguredFieldsInOrderWithAnglesInDegrees)
{
    Camera camera;
    camera.name = "Test";
    camera.position = {1.5f, -2.0f};
    // Angles are held in radians and written in degrees, so Pi must come out as 180 and its half
    // as 90.
    camera.rotationSpeed = Pi;
    camera.currentRotation = Pi / 2;
    // Set to show that shaking is a passing state: it has no key in the list below.
    camera.shaking = true;
    const Json j = camera;
    EXPECT_EQ(Keys(j),
              (std::vector<std::string>{"name", "position", "baseSpeed", "currentZoom", "zoomMax", "zoomMin",
                                        "scrollWheelModifier", "zoomSpeed", "rotationSpeed", "currentRotation",
                                        "currentSpeed", "rotateWithShip", "playerCanMove", "playerCanRotate",
                                        "playerCanZoom", "lockedOnPlayerShip", "playerCanDrag", "boundNearShip"}));
    EXPECT_EQ(j["position"], Json::parse("[1.5, -2.0]"));
    EXPECT_NEAR(j["rotationSpeed"].get<float>(), 180.0f, 1e-3);
    EXPECT_NEAR(j["currentRotation"].get<float>(), 90.0f, 1e-3);
}

TEST(CameraJson, ReadsEveryFieldBackAndKeepsFieldsForMissingKeys)
{
    const Json full = Json::parse(R"({"name": "Cam", "position": [3.0, 4.0], "baseSpeed": 1.0, "currentZoom": 2.0,
        "zoomMax": 3.0, "zoomMin": 0.5, "scrollWheelModifier": 4.0, "zoomSpeed": 5.0, "rotationSpeed": 90.0,
        "currentRotation": -45.0, "currentSpeed": 6.0, "rotateWithShip": true, "playerCanMove": true,
        "playerCanRotate": true, "playerCanZoom": true, "lockedOnPlayerShip": true, "playerCanDrag": true,
        "boundNearShip": true})");
    const Camera camera = full.get<Camera>();
    EXPECT_NEAR(camera.rotationSpeed, Pi / 2, 1e-5);
    EXPECT_NEAR(camera.currentRotation, -Pi / 4, 1e-5);
    const Json back = camera;
    ASSERT_EQ(Keys(back), Keys(full));
    // Numbers are compared with a tolerance because they pass through float and, for angles,
    // through radians and back. Names, flags and the position have to match exactly.
    for (const auto& [key, value] : full.items())
        if (value.is_number())
            EXPECT_NEAR(back[key].get<float>(), value.get<float>(), 1e-4) << key;
        else
            EXPECT_EQ(back[key], value) << key;

    Camera kept;
    kept.currentZoom = 7.0f;
    kept.playerCanDrag = true;
    // Reading over an existing camera leaves fields without a key as they were, while a key
    // holding null sets its field to 0.
    from_json(Json::parse(R"({"zoomMax": 9.0, "currentRotation": null})"), kept);
    EXPECT_EQ(kept.currentZoom, 7.0f);
    EXPECT_TRUE(kept.playerCanDrag);
    EXPECT_EQ(kept.zoomMax, 9.0f);
    EXPECT_EQ(kept.currentRotation, 0.0f);
}

TEST(CameraJson, WrongTypesRaiseTheJsonTypeError)
{
    // There is no silent conversion: even 1 is refused for a flag. The last text is valid JSON but
    // not an object, which has to raise the same error.
    for (const char* text : {R"({"currentZoom": "near"})", R"({"position": 3})", R"({"playerCanMove": 1})",
                             R"({"name": 5})", R"({"rotationSpeed": "fast"})", "5"})
    {
        Camera camera;
        EXPECT_THROW(from_json(Json::parse(text), camera), Json::type_error) << text;
    }
}

TEST(CameraManager, CreatesTheMissingFileFromTheBuiltInCameras)
{
    // With no file, Init has to fall back on the built-in cameras and write them out.
    std::filesystem::remove(CamerasConfigPath);
    const TraceSince trace;
    CameraManager::Get().Init();

    EXPECT_TRUE(trace.Has("Initializing Configs/Cameras.json\n"));
    EXPECT_FALSE(trace.Has("not found"));
    const Json file = ReadJsonFile(CamerasConfigPath);
    EXPECT_EQ(Keys(file), (std::vector<std::string>{"DefaultCam", "FreeCam", "StationCam", "RewardCam", "MainMenuCam",
                                                    "LevelSelectCam"}));
    // The shipped file is the built-in one but for the flight camera's tuned zoom, which
    // shows more of the space around the ship.
    Json shipped = Json::parse(ReadWholeFile(SourceGameFolder() + "/Configs/Cameras.json"));
    // The one permitted difference is checked and then evened out, so the text comparison covers
    // all other settings and the key order.
    EXPECT_GT(shipped["DefaultCam"]["currentZoom"].get<float>(), file["DefaultCam"]["currentZoom"].get<float>());
    shipped["DefaultCam"]["currentZoom"] = file["DefaultCam"]["currentZoom"];
    EXPECT_EQ(shipped.dump(2), file.dump(2)) << "the shipped file differs from what the game writes";

    // The list in memory has its own order, with StationCam before FreeCam, while the file has
    // them the other way round. Both orders are fixed here.
    std::vector<std::string> listOrder;
    for (const Camera& camera : CameraManager::Get().Cameras())
        listOrder.push_back(camera.name);
    EXPECT_EQ(listOrder, (std::vector<std::string>{"DefaultCam", "StationCam", "FreeCam", "RewardCam", "MainMenuCam",
                                                   "LevelSelectCam"}));
    ASSERT_NE(currentCamera, nullptr);
    EXPECT_EQ(currentCamera->name, "DefaultCam");
}

TEST(CameraManager, BuiltInCamerasDifferFromTheBaseOnlyWhereConfigured)
{
    struct Expected
    {
        const char* name;
        float baseSpeed, currentZoom, zoomMax, zoomMin, wheel, zoomSpeed;
        bool move, zoom, locked, drag, bound;
    };
    // The rows stand in the order BuiltInCameras returns them, because the loop pairs the two by
    // index.
    const Expected table[] = {
        {"DefaultCam", 500, 1, 5, 0.1f, 100, 5, false, true, true, false, false},
        {"StationCam", 500, 1, 5, 0.1f, 100, 5, false, true, false, true, true},
        {"FreeCam", 500, 1, 5, 0.1f, 100, 10, true, true, false, true, true},
        {"RewardCam", 0, 1, 5, 0, 0, 0, false, false, false, false, false},
        {"MainMenuCam", 0, 5, 5, 0, 0, 0, false, false, false, false, false},
        {"LevelSelectCam", 0, 3, 5, 0, 0, 0, false, false, false, false, false},
    };
    const std::vector<Camera> cameras = BuiltInCameras();
    // Has to stop the test on a mismatch, as the loop would otherwise read past the end of the
    // table.
    ASSERT_EQ(cameras.size(), std::size(table));
    for (std::size_t i = 0; i < cameras.size(); ++i)
    {
        const Camera& c = cameras[i];
        const Expected& e = table[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(c.position, Vec2f(0, 0));
        EXPECT_EQ(c.baseSpeed, e.baseSpeed);
        EXPECT_EQ(c.currentZoom, e.currentZoom);
        EXPECT_EQ(c.zoomMax, e.zoomMax);
        EXPECT_EQ(c.zoomMin, e.zoomMin);
        EXPECT_EQ(c.scrollWheelModifier, e.wheel);
        EXPECT_EQ(c.zoomSpeed, e.zoomSpeed);
        EXPECT_EQ(c.rotationSpeed, 0.0f);
        EXPECT_EQ(c.currentRotation, 0.0f);
        EXPECT_EQ(c.currentSpeed, 0.0f);
        EXPECT_FALSE(c.rotateWithShip);
        EXPECT_EQ(c.playerCanMove, e.move);
        EXPECT_FALSE(c.playerCanRotate);
        EXPECT_EQ(c.playerCanZoom, e.zoom);
        EXPECT_EQ(c.lockedOnPlayerShip, e.locked);
        EXPECT_EQ(c.playerCanDrag, e.drag);
        EXPECT_EQ(c.boundNearShip, e.bound);
    }
}

TEST(CameraManager, StartUpLeavesTheShippedFileUntouched)
{
    const std::string shipped = ReadWholeFile(SourceGameFolder() + "/Configs/Cameras.json");
    std::filesystem::remove(CamerasConfigPath);
    std::filesystem::copy_file(SourceGameFolder() + "/Configs/Cameras.json", CamerasConfigPath);
    const TraceSince trace;
    CameraManager::Get().Init();
    EXPECT_FALSE(trace.Has("Initializing"));
    // Compared as raw text, so a mere rewrite with other spacing or key order would be noticed.
    // Init must leave a file that is already complete alone.
    EXPECT_EQ(ReadWholeFile(CamerasConfigPath), shipped);
}

TEST(CameraManager, InitReadsEachCameraFromTheFileAndCompletesIt)
{
    // Three cases in one file: a key that is no camera, a camera with a single setting, and one
    // with several settings but not all. The remaining four cameras are absent.
    WriteCamerasFile(Json::parse(R"({
        "Extra": 1,
        "FreeCam": {"zoomSpeed": 2.0},
        "DefaultCam": {"name": "DefaultCam", "position": [10.0, 20.0], "currentZoom": 2.0, "currentRotation": 90.0}
    })"));
    CameraManager::Get().Init();

    ASSERT_NE(currentCamera, nullptr);
    EXPECT_EQ(currentCamera->name, "DefaultCam");
    EXPECT_EQ(currentCamera->position, Vec2f(10, 20));
    EXPECT_EQ(currentCamera->currentZoom, 2.0f);
    EXPECT_NEAR(currentCamera->currentRotation, Pi / 2, 1e-5);
    EXPECT_FALSE(currentCamera->lockedOnPlayerShip) << "a camera in the file is read whole, not over its defaults";

    // The FreeCam object lacked every key but one: it is read as a fresh camera, keeps its
    // name and is written back complete. Cameras absent from the file get their defaults.
    EXPECT_EQ(Find("FreeCam").zoomSpeed, 2.0f);
    EXPECT_EQ(Find("FreeCam").currentZoom, 0.0f);
    EXPECT_EQ(Find("RewardCam").zoomMax, 5.0f);
    const Json file = ReadJsonFile(CamerasConfigPath);
    // Keys already in the file keep their places, the foreign one included, and the absent cameras
    // are added behind them in list order.
    EXPECT_EQ(Keys(file), (std::vector<std::string>{"Extra", "FreeCam", "DefaultCam", "StationCam", "RewardCam",
                                                    "MainMenuCam", "LevelSelectCam"}));
    EXPECT_EQ(file["FreeCam"]["name"], "FreeCam");
    // All 18 settings that a camera writes, although the file had just one for it.
    EXPECT_EQ(file["FreeCam"].size(), 18u);
    // Index 3 of the built-in list is RewardCam.
    EXPECT_EQ(file["RewardCam"], Json(BuiltInCameras()[3]));
}

TEST(CameraManager, SetCameraRestoresTheFileSettingsAndEndsAShake)
{
    std::filesystem::remove(CamerasConfigPath);
    CameraManager::Get().Init();
    Json file = ReadJsonFile(CamerasConfigPath);
    // Changed on disk after Init, so these values can reach the camera only if SetCamera reads the
    // file again.
    file["StationCam"]["position"] = Json::parse("[5.0, 6.0]");
    file["StationCam"]["currentRotation"] = 180.0;
    WriteCamerasFile(file);

    // The first round ends by spoiling the camera the way play would, and the second shows that
    // choosing the same camera again undoes it. One round alone would pass even if old state were
    // kept.
    for (int round = 0; round < 2; ++round)
    {
        SetCamera("StationCam");
        ASSERT_NE(currentCamera, nullptr);
        EXPECT_EQ(currentCamera, &Find("StationCam"));
        EXPECT_EQ(currentCamera->position, Vec2f(5, 6));
        EXPECT_NEAR(currentCamera->currentRotation, Pi, 1e-5);
        EXPECT_FALSE(currentCamera->shaking);
        // The axes are not settings in the file, so they have to be reset separately; a leftover
        // -1 from the first round would show here.
        EXPECT_EQ(currentCamera->right[0], 1.0f);
        EXPECT_EQ(currentCamera->up[1], 1.0f);

        currentCamera->position = {100, 100};
        currentCamera->shaking = true;
        currentCamera->right[0] = -1.0f;
        currentCamera->up[1] = -1.0f;
    }
}

TEST(CameraManager, SetCameraReadsKeysMissingFromTheFileAsZero)
{
    std::filesystem::remove(CamerasConfigPath);
    CameraManager::Get().Init();
    Json file = ReadJsonFile(CamerasConfigPath);
    // The object replaces the whole FreeCam entry, name included, so the name checked below has to
    // come from somewhere other than the file.
    file["FreeCam"] = Json::parse(R"({"position": [1.0, 2.0]})");
    WriteCamerasFile(file);

    SetCamera("FreeCam");
    ASSERT_NE(currentCamera, nullptr);
    EXPECT_EQ(currentCamera->name, "FreeCam");
    EXPECT_EQ(currentCamera->position, Vec2f(1, 2));
    // Not the built-in zoom of 1 that Init had loaded: an entry that exists is read as a fresh
    // camera, and its gaps become 0 or false.
    EXPECT_EQ(currentCamera->currentZoom, 0.0f);
    EXPECT_EQ(currentCamera->zoomSpeed, 0.0f);
    EXPECT_FALSE(currentCamera->playerCanMove);
}

TEST(CameraManager, UnknownOrMiscasedNamesKeepTheCurrentCamera)
{
    std::filesystem::remove(CamerasConfigPath);
    CameraManager::Get().Init();
    SetCamera("RewardCam");
    const Camera* before = currentCamera;
    // The second name differs from a real camera in case alone, so the lookup has to be
    // case-sensitive.
    for (const char* name : {"NoSuchCam", "rewardcam", ""})
    {
        // A new one for each name, so an earlier message can't satisfy the check.
        const TraceSince trace;
        SetCamera(name);
        EXPECT_TRUE(trace.Has(std::string("Camera Error: Camera ") + name + " has not been found.\n")) << name;
        EXPECT_EQ(currentCamera, before);
    }
}

TEST(CameraManager, SetCameraKeepsTheLoadedSettingsWhenTheFileNoLongerHoldsTheCamera)
{
    std::filesystem::remove(CamerasConfigPath);
    CameraManager::Get().Init();
    Json file = ReadJsonFile(CamerasConfigPath);
    // Unlike an entry with gaps, an entry that is gone altogether must not zero the camera: the
    // settings loaded by Init stay, and an error is logged.
    file.erase("StationCam");
    WriteCamerasFile(file);

    const TraceSince trace;
    SetCamera("StationCam");
    ASSERT_NE(currentCamera, nullptr);
    EXPECT_EQ(currentCamera->name, "StationCam");
    EXPECT_EQ(currentCamera->currentZoom, 1.0f);
    EXPECT_TRUE(currentCamera->boundNearShip);
    EXPECT_TRUE(trace.Has("[Error] Camera StationCam is missing from Configs/Cameras.json"));

    // The same holds when the file itself has disappeared: FreeCam keeps its loaded zoom speed of
    // 10.
    std::filesystem::remove(CamerasConfigPath);
    SetCamera("FreeCam");
    ASSERT_NE(currentCamera, nullptr);
    EXPECT_EQ(currentCamera->name, "FreeCam");
    EXPECT_EQ(currentCamera->zoomSpeed, 10.0f);
}
