#ifndef INCLUDED_SliderBarUiControl_H
#define INCLUDED_SliderBarUiControl_H

#include "shared/userInterface/UiControl.h"

#include <memory>
#include <string>

// Shows a float label as a knob on a bar and lets the player set it by touching or dragging
// along the bar (volume and the like). The one label serves both ways: drawing reads it, and
// every touch of the tracked finger sends it as a UI event with the value under the finger,
// clamped to 0..1, also when the finger has left the bar.
class SliderBarUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	// Registers "SLIC" and the remove step "SliderBarUiControl".
	static void install();

	SliderBarUiControl();
	~SliderBarUiControl() override;

	// FORM "SLIC", versions "0001" and "0002".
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
	// The knob keeps its size in pixels.
	void scale(float factorX, float factorY) override;

private:
	// The fraction of the bar under the page point, clamped to 0..1.
	float getValueAt(int32 x, int32 y) const;

	bool m_vertical;
	std::shared_ptr<UiImage> m_barImage;
	std::shared_ptr<UiImage> m_sliderImage;
	std::shared_ptr<UiImage> m_hoverSliderImage;
	int32 m_sliderWidth;
	int32 m_sliderHeight;
	CrcString m_label;
	int32 m_trackedTouch;
};

#endif
