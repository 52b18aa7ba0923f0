#ifndef INCLUDED_ButtonUiControl_H
#define INCLUDED_ButtonUiControl_H

#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiStateRegistry.h"

#include <memory>
#include <vector>

class UiButton;

// The page's push button. Its look, sounds and press tracking belong to the UiButton it owns;
// the control adds what a press does, in three phases: start events when a finger comes down
// on it (or slides back onto it), cancel events when the finger slides off or input is reset
// while pressed, and on a lift inside, first the affected UI states, then the release events.
// Only the release list may hold "url|" and store events, which need a lift inside.
//
// Form "BUTC" holds one version form: "0008" (written) the button's form "BUTT", then the
// chunks "SEVT", "CEVT", "REVT" (runs of event strings) and "AFST" (affected states), each
// only when not empty; "0007" holds the button, "EVNT" (the release events) and "AFST".
class ButtonUiControl : public UiControl
{
public:
	typedef std::vector<CrcString> Events;

	static Tag const cms_tag;

	// Registers "BUTC" and the remove step "ButtonUiControl".
	static void install();

	ButtonUiControl();
	~ButtonUiControl() override;

	void load(DataFileReadInterface & reader);

	Tag getTag() const override;
	bool hitTest(int32 x, int32 y, UiParameterInterface & parameterInterface, std::string const & suffix) const override;
	void sizeToImage() override;
	bool processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix) override;
	void render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin) override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder, CrcString const & domain) const override;
	void save(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & pageName, CrcString const & domain) const override;
	void getImages(Images & images) const override;
	void collectAffectedStates(AffectedStates & states) const override;
	void scale(float factorX, float factorY) override;

	std::shared_ptr<UiButton> const & getButton() const;
	void setButton(std::shared_ptr<UiButton> const & button);
	Events const & getStartPressEvents() const;
	Events const & getCancelPressEvents() const;
	Events const & getReleasePressEvents() const;
	void setPressEvents(Events const & start, Events const & cancel, Events const & release);
	UiStateRegistry::AffectedStateList const & getAffectedStates() const;
	void setAffectedStates(UiStateRegistry::AffectedStateList const & affectedStates);

private:
	void loadVersion(DataFileReadInterface & reader, Tag version);
	void sendEvents(Events const & events, UiParameterInterface & parameterInterface, std::string const & suffix) const;

	std::shared_ptr<UiButton> m_button;
	Events m_startPressEvents;
	Events m_cancelPressEvents;
	Events m_releasePressEvents;
	UiStateRegistry::AffectedStateList m_affectedStates;
};

#endif
