#ifndef INCLUDED_TaggedFolderUiControl_H
#define INCLUDED_TaggedFolderUiControl_H

#include "shared/userInterface/UiControl.h"

#include <string>

// Groups child controls and appends a fixed text, its tag, to the label suffix its children
// see, so that one sub-tree whose labels end in ':', '_' or '|' can sit several times on a
// page, each copy bound to other data. It draws nothing of its own; it draws its children
// and routes input to them itself, to hand them the longer suffix. The moves and the end of
// a touch go only to the children when a child took that touch as it began.
class TaggedFolderUiControl : public UiControl
{
public:
	static Tag const cms_tag;

	// Registers "TFLC" and the remove step "TaggedFolderUiControl".
	static void install();

	TaggedFolderUiControl();
	~TaggedFolderUiControl() override;

	// FORM "TFLC" with CHUNK "0000".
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
	bool childrenHandledByBase() const override;
	void scale(float factorX, float factorY) override;

	std::string const & getFolderTag() const;

private:
	// The children, last to first, until one takes the event.
	bool offer(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix);

	std::string m_folderTag;
	int32 m_trackedTouch;
};

#endif
