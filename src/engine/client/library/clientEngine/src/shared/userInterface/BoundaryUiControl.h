#ifndef INCLUDED_BoundaryUiControl_H
#define INCLUDED_BoundaryUiControl_H

#include "shared/userInterface/UiControl.h"

// A bare container: draws nothing, takes no input, only holds children. Every page's root
// is one. Its form "BNDC" holds an empty chunk "0000".
class BoundaryUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	static void install();

	BoundaryUiControl();
	// The page root's: unnamed base (scale mode 1), named "Root", of the given size.
	BoundaryUiControl(int32 width, int32 height);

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
	void scale(float factorX, float factorY) override;

protected:
	explicit BoundaryUiControl(char const * className);
};

#endif
