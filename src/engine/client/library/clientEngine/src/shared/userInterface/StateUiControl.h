#ifndef INCLUDED_StateUiControl_H
#define INCLUDED_StateUiControl_H

#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiStateRegistry.h"

#include <memory>
#include <string>
#include <vector>

class SoundTemplate;

// Shows one of several states, each with its own child control (the child named as the state)
// and its own images, and follows the UI state named as the control: whoever sets that state
// (another state control, a button's affected states, a UI event, game code) makes every state
// control of the name switch. A tap advances the state in a cycle, sets the states it affects,
// plays the state's sounds and sends its UI event; only the tapped control plays and sends.
//
// A switch slides: the old state's child moves out to its closed offset, then the new
// state's child comes in from its own closed offset. While a slide runs the children get no
// events at all. The control draws its children and routes input to them itself, since it
// chooses which child shows and where. It listens to the UI state registry for exactly its
// own lifetime.
class StateUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	// Registers "STAC" and the remove step "StateUiControl".
	static void install();

	StateUiControl();
	~StateUiControl() override;

	// FORM "STAC" with FORM "0004".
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
	void collectStates(States & states) const override;
	void collectAffectedStates(AffectedStates & states) const override;
	bool childrenHandledByBase() const override;
	// The slide speed by y, the closed offsets to whole pixels by x and y.
	void scale(float factorX, float factorY) override;

	int getNumberOfStates() const;
	// The state whose child shows, and the one being switched to (whose images show).
	int getCurrentState() const;
	int getTargetState() const;
	// At rest: not sliding, the shown child in its place.
	bool isAtRest() const;

private:
	struct State
	{
		CrcString name;
		float closedOffsetX = 0.0f;
		float closedOffsetY = 0.0f;
		std::shared_ptr<UiImage> stateImage;
		std::shared_ptr<UiImage> hoverImage;
		std::shared_ptr<SoundTemplate const> hoverSound;
		std::shared_ptr<SoundTemplate const> clickSound;
		CrcString event;
	};

	void loadState(DataFileReadInterface & reader);
	int clampIndex(int32 index) const;
	// Whether the child belongs to a state other than the current one.
	bool isHiddenStateChild(UiControl const & child) const;
	void advanceSlide(float elapsedTime);
	void tap(UiParameterInterface & parameterInterface, std::string const & suffix);
	void playHoverSound() const;
	bool offerChildren(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix);
	void onUiStateChanged(CrcString const & stateName, int32 index);

	std::vector<State> m_states;
	UiStateRegistry::AffectedStateList m_affectedStates;
	float m_scrollSpeed;
	int m_current;
	int m_target;
	float m_slideOffsetX;
	float m_slideOffsetY;
	int32 m_trackedTouch;
	bool m_pressed;
	bool m_initialised;
	UiStateRegistry::ListenerScope const m_stateListener;
};

#endif
