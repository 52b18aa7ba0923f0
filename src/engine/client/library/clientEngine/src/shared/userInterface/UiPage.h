#ifndef INCLUDED_UiPage_H
#define INCLUDED_UiPage_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector2d.h"
#include "shared/resource/FileResource.h"
#include "shared/userInterface/UiControl.h"

#include <memory>
#include <string>

class UiParameterInterface;
class UiRenderer;
struct WindowEvent;

// One screen or panel of the user interface, read from a ".uip" file: a tree of controls
// under a root control (a BoundaryUiControl named "Root" whose size is the page's size), two
// colours that are only stored, and the page's domain in UiDomainTable. Pages come from
// UiPageList, which hands every holder of a file the same page object, so windows and page
// controls that show one file share its controls' state.
//
// A window drives its page every frame: each event (update, touch, key) goes first to
// processInputEvent (a result of 1 consumes it), then render draws the tree into the
// window's UiRenderer. Updates reach the controls as events of kind 2 through the same walk.
class UiPage : public FileResource
{
public:
	static char const * const cms_defaultFileName;

	// The debug flag "showRenderingPages" and the remove step "UiPage".
	static void install();

	// Reads the file and fits the page to the screen.
	explicit UiPage(CrcString const & fileName);
	~UiPage() override;

	// 1 when the key map consumed a key event, otherwise whether the control tree handled it.
	int processInputEvent(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix);
	// Draws the tree at the origin; debug changes nothing.
	void render(UiRenderer & renderer, UiParameterInterface & parameterInterface, Vector2d const & origin, bool debug, std::string const & suffix);

	// Never the root itself.
	std::shared_ptr<UiControl> findControl(CrcString const & name) const;
	CrcString const & getDomain() const;
	void setDomain(CrcString const & domain);
	UiControl::Children const & getControls() const;
	std::shared_ptr<UiControl> const & getRoot() const;
	// The root's size: the screen's after loading.
	int32 getWidth() const;
	int32 getHeight() const;
	PackedArgb getBackgroundColor() const;
	PackedArgb getClearColor() const;
	void resetScrolling();

	// Rescales every top-level control to the new size and dpi (see the source for the
	// guards on sizes and densities that cannot divide).
	void resize(int32 width, int32 height, float dotsPerInch);

	// Whether the page's key map passes over the label (true: skip it).
	bool skipKeyMapLabel(CrcString const & label) const;

	void reload() override;
	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;

private:
	void read(DataFileReadInterface & reader);
	void readVersion(DataFileReadInterface & reader, Tag version);

	std::shared_ptr<UiControl> m_root;
	PackedArgb m_backgroundColor;
	PackedArgb m_clearColor;
	CrcString m_domain;
};

#endif
