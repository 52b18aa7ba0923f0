#ifndef INCLUDED_ProgressBarUiControl_H
#define INCLUDED_ProgressBarUiControl_H

#include "shared/userInterface/ProgressBarUiControlFill.h"
#include "shared/userInterface/UiControl.h"

#include <map>
#include <memory>
#include <string>

// Shows a float label as a filled bar (health, experience, loading). The shown fill can ease
// toward a changed value at a rate of its own for each direction, with the difference drawn as
// a band: a trail below a falling value, a gain band above a rising one. It fills in any of
// four directions, and shows a full image when the fill is exactly 1.
//
// One bar can be drawn several times a frame with different label suffixes (inside list
// rows): each suffix keeps its own eased value, and a window-opened event snaps them all.
class ProgressBarUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	// Registers "PRGC" and the remove step "ProgressBarUiControl".
	static void install();

	ProgressBarUiControl();
	~ProgressBarUiControl() override;

	// FORM "PRGC", versions "0006" to "0008".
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
	void scale(float factorX, float factorY) override;

private:
	typedef ProgressBarUiControlFill::Ratios Ratios;

	// Reads the value for the suffix and moves its shown fill by dt seconds.
	Ratios advance(UiParameterInterface & parameterInterface, std::string const & suffix, float dt);
	void renderBand(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & position, Ratios const & ratios) const;

	std::shared_ptr<UiImage> m_baseImage;
	std::shared_ptr<UiImage> m_fillImage;
	std::shared_ptr<UiImage> m_fullImage;
	std::shared_ptr<UiImage> m_decreaseFillImage;
	std::shared_ptr<UiImage> m_increaseFillImage;
	bool m_vertical;
	bool m_invert;
	bool m_crop;
	float m_startFillRatio;
	float m_decreaseDeltaRate;
	float m_increaseDeltaRate;
	CrcString m_completionRatioLabel;
	std::map<std::string, Ratios> m_animationStates;
};

#endif
