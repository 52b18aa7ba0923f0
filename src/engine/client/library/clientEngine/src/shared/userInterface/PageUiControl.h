#ifndef INCLUDED_PageUiControl_H
#define INCLUDED_PageUiControl_H

#include "shared/userInterface/UiControl.h"

#include <memory>

class UiPage;

// Embeds a whole page (a ".uip" file) as one control of another page: the page draws at the
// control's place, gets the events that reach the control in its own coordinates, and
// answers findControl for its controls. Its labels are answered by the containing page's
// interface. Form "PAGC": a chunk "0000" holding the page's file name (empty: no page).
class PageUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	static void install();

	// The reference resolution and scale mode 1.
	PageUiControl();

	void load(DataFileReadInterface & reader);

	std::shared_ptr<UiPage> const & getPage() const;
	CrcString const & getPageName() const;
	// Fetches the page from UiPageList; an empty name drops it.
	void setPage(CrcString const & fileName);

	Tag getTag() const override;
	bool hitTest(int32 x, int32 y, UiParameterInterface & parameterInterface, std::string const & suffix) const override;
	std::shared_ptr<UiControl> findControl(CrcString const & name) const override;
	bool processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix) override;
	void render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin) override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder, CrcString const & domain) const override;
	void save(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & pageName, CrcString const & domain) const override;
	void getImages(Images & images) const override;
	void resetScrolling() override;
	void scale(float factorX, float factorY) override;

private:
	CrcString m_pageName;
	std::shared_ptr<UiPage> m_page;
};

#endif
