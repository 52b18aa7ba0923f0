#ifndef INCLUDED_CutsceneUiControl_H
#define INCLUDED_CutsceneUiControl_H

#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/event/Event.h"
#include "shared/time/Timer.h"

#include <memory>
#include <string>

class Cutscene;

// Plays a cutscene inside a page, at the control's place and scaled with the page. Without a
// trigger it loops for as long as the page is updated. With a trigger (a UI state and a value)
// it stays idle until that state takes that value, then fires
// "CutsceneUiControlTriggeredEvent" and plays once. It listens to the UI state registry for
// exactly its own lifetime.
class CutsceneUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	// Registers "CTSC" and the remove step "CutsceneUiControl".
	static void install();

	CutsceneUiControl();
	~CutsceneUiControl() override;

	// FORM "CTSC" with CHUNK "0000".
	void load(DataFileReadInterface & reader);

	Tag getTag() const override;
	bool hitTest(int32 x, int32 y, UiParameterInterface & parameterInterface, std::string const & suffix) const override;
	bool processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix) override;
	void render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin) override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder, CrcString const & domain) const override;
	void save(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & pageName, CrcString const & domain) const override;
	void getImages(Images & images) const override;
	// The drawing scale becomes the factors.
	void scale(float factorX, float factorY) override;

	// Idle once it has played through (or before its trigger); a looping control plays from
	// its first update on.
	bool isPlaying() const;

private:
	void setCutscene(CrcString const & fileName);
	// Idle: the timer at its end.
	void makeIdle();
	void onUiStateChanged(CrcString const & stateName, int32 index);

	std::shared_ptr<Cutscene const> m_cutscene;
	CrcString m_cutsceneName;
	CrcString m_triggerStateKey;
	int32 m_triggerStateValue;
	Timer m_timer;
	float m_scaleX;
	float m_scaleY;
	UiStateRegistry::ListenerScope const m_stateListener;
};

// "CutsceneUiControlTriggeredEvent" (the cutscene about to play), fired on the user
// interface's event context when a triggered cutscene control starts.
struct CutsceneUiControlTriggeredEvent
{
	static EventType<std::shared_ptr<Cutscene const> const &> const & get();
	static void fire(std::shared_ptr<Cutscene const> const & cutscene);
};

#endif
