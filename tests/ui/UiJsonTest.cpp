/*
 * Checks the JSON form of the button, image and floating text elements: the keys they write, their
 * defaults, and how they treat wrong types and missing keys. The contract tests give each element
 * its default JSON and one with every key changed. The style tests send JSON through ReadThenWrite
 * and look at the exception or at what is written back.
 */
#include "support/JsonContract.h"

#include "ui/UiButton.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"

namespace
{
// The style a button writes when none was read, with every colour fully transparent.
const char* const DefaultButtonStyle = R"({"borderStroke": 0.0, "borderCornerRadius": 0.0,
    "fillColor": [0.0, 0.0, 0.0, 0.0], "fillHoverColor": [0.0, 0.0, 0.0, 0.0], "fillClickedColor": [0.0, 0.0, 0.0, 0.0],
    "borderColor": [0.0, 0.0, 0.0, 0.0], "borderHoverColor": [0.0, 0.0, 0.0, 0.0], "borderClickedColor": [0.0, 0.0, 0.0, 0.0],
    "textColor": [0.0, 0.0, 0.0, 0.0], "textHoverColor": [0.0, 0.0, 0.0, 0.0], "textClickedColor": [0.0, 0.0, 0.0, 0.0],
    "fontID": ""})";
// Every key differs from the default style, so one that is not read or not written cannot pass
// unnoticed. The numbers are exact in binary (0.125, 0.25, 0.5, 0.75), so passing through a float
// does not alter them.
const char* const FullButtonStyle = R"({"borderStroke": 2.0, "borderCornerRadius": 6.0,
    "fillColor": [0.25, 0.25, 0.5, 1.0], "fillHoverColor": [0.5, 0.5, 0.75, 1.0], "fillClickedColor": [0.125, 0.125, 0.25, 1.0],
    "borderColor": [1.0, 1.0, 1.0, 0.5], "borderHoverColor": [1.0, 1.0, 0.0, 1.0], "borderClickedColor": [1.0, 0.5, 0.0, 1.0],
    "textColor": [1.0, 1.0, 1.0, 1.0], "textHoverColor": [1.0, 1.0, 0.5, 1.0], "textClickedColor": [0.5, 0.5, 0.5, 1.0],
    "fontID": "PixelOperatorMono@28"})";
}

TEST(UiButtonJson, ReadsAndWritesItsKeysWithTheAnchorAsAnArray)
{
    Json defaults = Json::parse(R"({"imguiName": "", "size": [150.0, 50.0], "pos": [0.0, 0.0], "anchor": [-1.0, -1.0],
                                    "label": "TempWindow", "imageFilepath": "NONE", "style": null})");
    // The null in the text above only holds the place of the shared style.
    defaults["style"] = Json::parse(DefaultButtonStyle);
    Json full = Json::parse(R"({"imguiName": "readyButton", "size": [200.0, 50.0], "pos": [-110.0, -35.0],
                                "anchor": [1.0, 1.0], "label": "READY", "imageFilepath": "Assets/UI/ready.png",
                                "style": null})");
    full["style"] = Json::parse(FullButtonStyle);
    ExpectJsonContract<UiButton>(defaults, full);
}

TEST(UiButtonJson, StyleKeysEachRejectAWrongTypeAndKeepWhatIsMissing)
{
    const Json full = Json::parse(FullButtonStyle);
    for (const auto& [key, value] : full.items())
    {
        Json button = Json::object();
        button["style"] = full;
        // One key at a time gets a wrong type while the rest stay valid, so the exception can only
        // come from that key. The string key fontID gets a number; the numbers and colour arrays
        // get a string.
        button["style"][key] = value.is_string() ? Json(5) : Json("five");
        EXPECT_THROW(ReadThenWrite<UiButton>({button}), Json::type_error) << key;
    }

    // Both objects are read into the same button in turn. The second style holds only fontID, so
    // the other keys must still have the values from the first.
    Json first = Json::object();
    first["style"] = full;
    Json second = Json::object();
    second["style"] = {{"fontID", "KodeMono-Bold@200"}};
    const Json read = ReadThenWrite<UiButton>({first, second});
    Json expected = full;
    expected["fontID"] = "KodeMono-Bold@200";
    ExpectSameJson(read.at("style"), expected);
}

// The default colours are white with zero alpha, which is what makes the frame invisible. An
// image's style has four keys, without the hover, clicked, text and font keys of a button.
TEST(UiImageJson, ReadsAndWritesItsKeysWithAnInvisibleFrameByDefault)
{
    ExpectJsonContract<UiImage>(
        Json::parse(R"({"imguiName": "", "size": [150.0, 50.0], "pos": [0.0, 0.0], "anchor": [-1.0, -1.0],
                        "imageFilepath": "", "style": {"borderStroke": 0.0, "borderCornerRadius": 0.0,
                        "fillColor": [1.0, 1.0, 1.0, 0.0], "borderColor": [1.0, 1.0, 1.0, 0.0]}})"),
        Json::parse(R"({"imguiName": "loseTextImg", "size": [678.0, 90.0], "pos": [0.0, 50.0], "anchor": [0.5, 0.5],
                        "imageFilepath": "Assets/Prop/Scenes/GameOver/deathText1.png",
                        "style": {"borderStroke": 1.5, "borderCornerRadius": 4.0,
                        "fillColor": [0.0, 0.0, 0.0, 0.5], "borderColor": [1.0, 0.0, 0.0, 1.0]}})"));
}

TEST(UiImageJson, StyleKeysEachRejectAWrongType)
{
    for (const char* key : {"borderStroke", "borderCornerRadius", "fillColor", "borderColor"})
    {
        // The style holds nothing but the wrong key, since missing keys are allowed.
        Json image = {{"style", {{key, "five"}}}};
        EXPECT_THROW(ReadThenWrite<UiImage>({image}), Json::type_error) << key;
    }
}

// Neither object has an anchor, image or style key, unlike those of the button and the image.
TEST(UiFloatingTextJson, ReadsAndWritesOnlyNameSizePosAndLabel)
{
    ExpectJsonContract<UiFloatingText>(
        Json::parse(R"({"imguiName": "", "size": [150.0, 50.0], "pos": [0.0, 0.0], "label": "Default Text"})"),
        Json::parse(R"({"imguiName": "MoneyText", "size": [900.0, 260.0], "pos": [960.0, 270.0], "label": "$0"})"));
}

TEST(UiFloatingTextJson, AnAnchorInTheFileIsIgnoredSoPosIsAbsolute)
{
    UiFloatingText text;
    // The anchor name is a valid one, so NoAnchor afterwards shows that the key was not read,
    // while pos from the same object was.
    from_json(Json::parse(R"({"pos": [10, 20], "anchor": "C"})"), text);
    EXPECT_EQ(text.anchor, NoAnchor);
    EXPECT_EQ(text.pos, Vec2f(10, 20));
}
