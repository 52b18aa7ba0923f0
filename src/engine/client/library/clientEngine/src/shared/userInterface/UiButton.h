#ifndef INCLUDED_UiButton_H
#define INCLUDED_UiButton_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/Vector2d.h"

#include <memory>
#include <string>
#include <vector>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class SoundTemplate;
class UiButtonStyle;
class UiImage;
class UiParameterInterface;
class UiRenderer;
class UiText;
struct WindowEvent;

// The core of a push button: the style it looks like (a named button style, or its own when
// the name is empty), its label, its sounds, and the tracking of the touch that pressed it.
// It draws nothing of its own; its owner turns the outcomes of processInput into actions.
//
// Stored as form "BUTT" in versions "0000" to "0003"; always written as "0003".
class UiButton
{
public:
	enum Outcome
	{
		O_none = 0,
		// A touch came onto the button (the hover sound plays).
		O_pressed = 1,
		// The touch left the button, or input was reset while it was pressed.
		O_released = 2,
		// The tracked touch ended on the button (the click sound plays).
		O_clicked = 3
	};

	UiButton();
	// From a reader at its form "BUTT"; the sounds are resolved.
	explicit UiButton(DataFileReadInterface & reader);
	~UiButton();

	void write(DataFileWriteInterface & writer) const;
	// Sub-encoders "Button Properties", "ButtonStyle" (only for the inline style) and "Text".
	void encode(DataEncoder & encoder, CrcString const & domain) const;
	void decode(DataEncoder const & encoder);
	// Warnings only.
	void validate(CrcString const & domain, CrcString const & ownerName, CrcString const & elementName, bool allowEmpty) const;

	// Inside: whether the event's point lies on the owner. Answers whether the touch is
	// handled (never with event passthrough set); the outcome is one of Outcome.
	bool processInput(WindowEvent const & event, bool inside, int & outcome);
	void render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & position, Vector2d const & size) const;

	// Those of the inline style, also while a named style is in use.
	void getImages(std::vector<std::shared_ptr<UiImage const>> & images) const;
	void getSourceSize(int & width, int & height) const;

	// The named style when a name is set (the table's default one for an unknown name), else
	// the inline style; looked up on every call.
	std::shared_ptr<UiButtonStyle const> getStyle() const;
	CrcString const & getStyleName() const;
	std::shared_ptr<UiButtonStyle> const & getInlineStyle() const;
	std::shared_ptr<UiText> const & getText() const;
	bool isPressed() const;
	int32 getTouchId() const;
	bool isEventPassthrough() const;
	std::shared_ptr<SoundTemplate const> const & getHoverSound() const;
	std::shared_ptr<SoundTemplate const> const & getClickSound() const;

	// For controls made in code; each resolves the sounds again where they may change.
	void setStyleName(CrcString const & styleName);
	void setInlineStyle(std::shared_ptr<UiButtonStyle> const & style);
	void setText(std::shared_ptr<UiText> const & text);
	void setEventPassthrough(bool eventPassthrough);
	// Fetches the sounds the style in use names.
	void resolveSounds();

private:
	void load(DataFileReadInterface & reader);

	CrcString m_styleName;
	std::shared_ptr<UiButtonStyle> m_inlineStyle;
	std::shared_ptr<UiText> m_text;
	std::shared_ptr<SoundTemplate const> m_hoverSound;
	std::shared_ptr<SoundTemplate const> m_clickSound;
	int32 m_touchId;
	bool m_pressed;
	bool m_eventPassthrough;
};

#endif
