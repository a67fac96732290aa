// The toast: one box over everything else that fades in, shows a short text and fades out, in real time. There is no
// queue; a new message replaces the text at once. Heights are in canvas units from the screen's lower edge.
// To end a repeating toast, call StopAllRoutines and then initMessage.
#pragma once

#include "base/math/Color.h"
#include "game/framework/Singleton.h"

class Image;
class Text;

class JSimpleMessage : public SingletonAllTime<JSimpleMessage> {
public:
    Ref<Image> ImageBox;
    Ref<Text> TextMessage;
    // The label's own size, to which it returns after each message.
    int FontSize = 0;
    // A best-fit text takes no more than this size, however large the one asked for.
    int LargestBestFit = 28;

    // Leaves colour and size as they are.
    void ShowMessage(const std::string& message, float yPos = 60, float duration = 1.5f);
    // With the font size multiplied (a float) or set (an int).
    void ShowMessage(const std::string& message, Color color, float delayValue = 0, float yPos = 60,
                     float duration = 1.5f, float fSizeMulit = 1);
    void ShowMessage(const std::string& message, Color color, float delayValue, float yPos, float duration, int fSize);
    // On a darker band across the whole screen.
    void ShowMessage(const std::string& message, Color color, float delayValue, float yPos, float duration, int fSize,
                     bool bestfit);
    // A band through the middle of the screen. Ends all other toasts, repeating ones too.
    void ShowMessageToCenter(const std::string& text);

    // Shows the message every `repeat` seconds. Here `yPos` is measured from the middle of the screen.
    void RepeatToastMessage(const std::string& message, float yPos = 0);
    void RepeatToastMessageAddOpt(const std::string& message, float yPos = 0, float duration = 2, float repeat = 8,
                                  bool IsfSizeMulti = false);

    // Hides the toast and puts its look back.
    void initMessage();
    void SetCanvasScalerMatch();

private:
    void OnStart() override;
    void OnResize() override;

    void SetLook(Color color, int fontSize, bool bestFit);
    void SetStretched(bool stretched);
    void SetVisible(bool visible);
    void SetOpacity(float box, float text);
    void Present(const std::string& message, float yPos, float duration, float delay, float boxOpacity);
    Routine Show(float duration, float delay, float boxOpacity);
    Routine Repeat(std::string message, float yPos, float duration, float period, bool large);
};
