/*
 * A UI page: a root BoundaryUiControl whose children are the controls read from a tagged page file
 * (versions 0000 to 0002), plus two colours and a domain name. The constructor and reload build a
 * fresh root, read the file into it, and then call resize to go from the stored size to the
 * screen's size and dpi. processInputEvent passes key events to UiKeyMapTable first, filtered by
 * the page's domain and skipKeyMapLabel, and gives everything else to the control tree. save
 * always writes version 0002. encodeData and decodeData expose the size, colours and domain
 * through a DataEncoder.
 */
#include "shared/userInterface/UiPage.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/ClientEngineConfig.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/math/FloatArgb.h"
#include "shared/userInterface/BoundaryUiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiDomainTable.h"
#include "shared/userInterface/UiKeyMapTable.h"
#include "shared/userInterface/UiStateRegistry.h"
#include "shared/window/WindowEvent.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace UiPageNamespace
{
	Tag const cms_pageFormTag = makeTag("PAGE");
	Tag const cms_pageVersion0000 = makeTag("0000");
	Tag const cms_pageVersion0001 = makeTag("0001");
	Tag const cms_pageVersion0002 = makeTag("0002");
	Tag const cms_pageDataTag = makeTag("DATA");

	char const * const cms_toggleStatePrefix = "system|ToggleState:";
	char const * const cms_affectStatePrefix = "system|AffectState:";

	bool ms_showRenderingPages = false;

	void removePage()
	{
		DebugFlags::unregisterFlag(ms_showRenderingPages);
	}

	std::shared_ptr<UiControl> makeRoot()
	{
		// The root starts at the reference UI size; readVersion replaces that with the size stored
		// in the file.
		return std::make_shared<BoundaryUiControl>(ClientEngineConfig::getUiReferenceWidth(), ClientEngineConfig::getUiReferenceHeight());
	}

	PackedArgb readFloatColor(DataFileReadInterface & reader)
	{
		return DataFileUtilities::readFloatArgb(reader).getPackedArgb();
	}

	// Whether a control of the subtree scales by the screen density.
	bool usesDensityScaling(UiControl const & control, int const inheritedMode)
	{
		// SM_inherit takes the parent's resolved mode, and the walk stops at the first control
		// that resolves to density scaling.
		int const mode = control.getScaleMode() != UiControl::SM_inherit ? control.getScaleMode() : inheritedMode;
		if (mode == UiControl::SM_uniformByDensity)
			return true;
		for (std::shared_ptr<UiControl> const & child : control.getChildren())
			if (usesDensityScaling(*child, mode))
				return true;
		return false;
	}
}

using namespace UiPageNamespace;

char const * const UiPage::cms_defaultFileName = "ui/default.uip";

void UiPage::install()
{
	DebugFlags::registerFlag(ms_showRenderingPages, "ClientEngine/UiPage", "showRenderingPages");
	ExitChain::add(removePage, "UiPage");
}

UiPage::UiPage(CrcString const & fileName) :
	FileResource(fileName),
	m_root(makeRoot()),
	m_backgroundColor(255, 161, 161, 161),
	m_clearColor(255, 0, 0, 0),
	m_domain()
{
	// If the file has no PAGE form, read returns at once, so the page keeps these colours, an
	// empty domain and a root at the reference size.
	reload();
}

UiPage::~UiPage() = default;

// ----------------------------------------------------------------------

void UiPage::reload()
{
	// A new root is needed so that re-reading does not add the file's controls a second time to
	// the old tree.
	m_root = makeRoot();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	read(*reader);
	resize(Os::getScreenWidth(), Os::getScreenHeight(), Os::getScreenDpi());
}

void UiPage::read(DataFileReadInterface & reader)
{
	// A missing PAGE form is not an error here: the page simply stays empty.
	if (!reader.enterForm(cms_pageFormTag, true))
		return;
	Tag const version = reader.getCurrentTag();
	if (version != cms_pageVersion0000 && version != cms_pageVersion0001 && version != cms_pageVersion0002)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	readVersion(reader, version);
	// Everything after the DATA chunk is a control, created by the factory and attached to the
	// root in file order.
	while (!reader.isAtEndOfForm())
		UiControl::addChild(m_root, UiControlFactory::create(reader));
	reader.exitForm();
	reader.exitForm();
}

void UiPage::readVersion(DataFileReadInterface & reader, Tag const version)
{
	reader.enterChunk(cms_pageDataTag);
	int32 const width = reader.readInt32();
	int32 const height = reader.readInt32();
	m_root->setSize(width, height);
	// Version 0000 stores the colours as float ARGB; later versions store them packed into a
	// uint32.
	if (version == cms_pageVersion0000)
	{
		m_backgroundColor = readFloatColor(reader);
		m_clearColor = readFloatColor(reader);
	}
	else
	{
		m_backgroundColor = PackedArgb(reader.readUint32());
		m_clearColor = PackedArgb(reader.readUint32());
	}
	// Versions before 0002 carry no domain, so m_domain keeps its previous value: empty when
	// constructed, the old domain when reloaded.
	if (version == cms_pageVersion0002)
		reader.readString(m_domain);
	reader.exitChunk();
}

void UiPage::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_pageFormTag);
	// Always writes version 0002, so saving a 0000 or 0001 page upgrades it. The size written is
	// the root's current size, which after loading is the screen size and not the size that was
	// read.
	writer.insertForm(cms_pageVersion0002);
	writer.insertChunk(cms_pageDataTag);
	writer.writeInt32(m_root->getWidth(), nullptr);
	writer.writeInt32(m_root->getHeight(), nullptr);
	writer.writeUint32(m_backgroundColor.getArgb(), nullptr);
	writer.writeUint32(m_clearColor.getArgb(), nullptr);
	writer.writeString(m_domain, nullptr);
	writer.exitChunk();
	for (std::shared_ptr<UiControl> const & control : m_root->getChildren())
		control->saveData(writer);
	writer.exitForm();
	writer.exitForm();
}

// The stored size and the reference density are divisors here: a page stored with a side of
// 0 or less keeps its controls as they are, and a reference density of 0 leaves the
// density-scaled controls unscaled; both with a warning. The root takes the new size anyway.
void UiPage::resize(int32 const width, int32 const height, float const dotsPerInch)
{
	int32 const oldWidth = m_root->getWidth();
	int32 const oldHeight = m_root->getHeight();
	// Returns when the size is unchanged, even if the dpi differs, so a change of density alone
	// rescales nothing. Example: stored 1024 x 768 to 2048 x 1536 gives factors 2 and 2; 320 dpi
	// against a reference of 160 gives a density factor of 2.
	if (oldWidth == width && oldHeight == height)
		return;

	if (oldWidth <= 0 || oldHeight <= 0)
		WARNING(true, ("UiPage [%s]: stored size %d x %d cannot be scaled to %d x %d; the controls keep their sizes", getFileName().getString(), oldWidth, oldHeight, width, height));
	else
	{
		float const factorX = static_cast<float>(width) / static_cast<float>(oldWidth);
		float const factorY = static_cast<float>(height) / static_cast<float>(oldHeight);
		float const referenceDpi = ClientEngineConfig::getReferenceDpi();
		float densityFactor = 1.0f;
		if (referenceDpi > 0.0f && std::isfinite(referenceDpi))
			densityFactor = dotsPerInch / referenceDpi;
		else
			WARNING(usesDensityScaling(*m_root, UiControl::SM_stretch), ("UiPage [%s]: the reference dpi is %g; controls scaled by screen density keep their sizes", getFileName().getString(), static_cast<double>(referenceDpi)));

		// Only the top-level controls are rescaled, with SM_stretch as their inherited mode; the
		// root itself just takes the new size below.
		for (std::shared_ptr<UiControl> const & control : m_root->getChildren())
			control->rescaleTree(UiControl::SM_stretch, factorX, factorY, densityFactor);
	}
	m_root->setSize(width, height);
}

// ----------------------------------------------------------------------

int UiPage::processInputEvent(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	// The key map is consulted before the control tree, and only for key-down and key-up events.
	if (event.kind == WindowEvent::K_keyDown || event.kind == WindowEvent::K_keyUp)
	{
		// The lambda captures this; it is only called during the two calls below, while the page
		// is alive.
		UiKeyMapTable::SkipPredicate const skip = [this](CrcString const & label) { return skipKeyMapLabel(label); };
		if (UiKeyMapTable::hasKeyMapping(event.keyCode, m_domain, skip))
		{
			UiKeyMapTable::processKeyEvent(event, parameterInterface, m_domain, skip);
			return 1;
		}
	}
	// The walk may replace nothing of the page, but a handler may drop the window holding it.
	std::shared_ptr<UiControl> const root(m_root);
	return root->dispatchInput(event, parameterInterface, suffix) ? 1 : 0;
}

bool UiPage::skipKeyMapLabel(CrcString const & label) const
{
	char const * const text = label.getString();
	size_t const toggleLength = std::strlen(cms_toggleStatePrefix);
	// ToggleState labels are skipped when the page has no control with the rest of the label as
	// its name.
	if (std::strncmp(text, cms_toggleStatePrefix, toggleLength) == 0)
		return !findControl(CrcString(text + toggleLength));

	size_t const affectLength = std::strlen(cms_affectStatePrefix);
	if (std::strncmp(text, cms_affectStatePrefix, affectLength) == 0)
	{
		// AffectState labels have the form "name;index[;...]". A label without ';' is kept. For
		// "S;2;x" the state is "S" and the index is 2. A non-numeric index reads as 0 through
		// strtol.
		std::string const rest(text + affectLength);
		size_t const separator = rest.find(';');
		if (separator == std::string::npos)
			return false;
		CrcString const stateName(rest.substr(0, separator));
		std::string indexText = rest.substr(separator + 1);
		indexText = indexText.substr(0, indexText.find(';'));
		int32 const index = static_cast<int32>(std::strtol(indexText.c_str(), nullptr, 10));
		// A label is skipped when the state already has that index, or when the page has no
		// control named after the state.
		if (UiStateRegistry::getStateIndex(stateName) == index)
			return true;
		return !findControl(stateName);
	}
	return false;
}

void UiPage::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, Vector2d const & origin, bool, std::string const & suffix)
{
	// The local copy keeps the tree alive for the whole draw, even if m_root is replaced
	// meanwhile.
	std::shared_ptr<UiControl> const root(m_root);
	root->renderTree(renderer, parameterInterface, suffix, origin);
}

// ----------------------------------------------------------------------

std::shared_ptr<UiControl> UiPage::findControl(CrcString const & name) const
{
	return m_root->findControl(name);
}

CrcString const & UiPage::getDomain() const
{
	return m_domain;
}

void UiPage::setDomain(CrcString const & domain)
{
	m_domain = domain;
}

UiControl::Children const & UiPage::getControls() const
{
	return m_root->getChildren();
}

std::shared_ptr<UiControl> const & UiPage::getRoot() const
{
	return m_root;
}

int32 UiPage::getWidth() const
{
	return m_root->getWidth();
}

int32 UiPage::getHeight() const
{
	return m_root->getHeight();
}

PackedArgb UiPage::getBackgroundColor() const
{
	return m_backgroundColor;
}

PackedArgb UiPage::getClearColor() const
{
	return m_clearColor;
}

void UiPage::resetScrolling()
{
	m_root->resetScrollingTree();
}

// ----------------------------------------------------------------------

void UiPage::validate() const
{
	// UiDomainTable::checkDomain checks the page's domain first, then each top-level control
	// validates its subtree against that domain.
	UiDomainTable::checkDomain(m_domain, getName());

	for (std::shared_ptr<UiControl> const & control : m_root->getChildren())
		control->validateTree(getName(), m_domain);

	UiControl::States states;
	m_root->collectStatesTree(states);
	UiControl::AffectedStates affected;
	m_root->collectAffectedStatesTree(affected);
	// Each affected state must match a state declared somewhere in the tree; otherwise it produces
	// a warning that includes the referring control's path.
	for (UiControl::AffectedState const & state : affected)
		WARNING(states.find(state.state) == states.end(), ("'%s' specifies affected state '%s' which does not exist", state.path.c_str(), state.state.getString()));
}

void UiPage::encodeData(DataEncoder & encoder) const
{
	encoder.setInteger("Width", m_root->getWidth());
	encoder.setInteger("Height", m_root->getHeight());
	encoder.setColor("Background Color", m_backgroundColor);
	encoder.setColor("Clear Color", m_clearColor);
	// The leading empty entry makes "no domain" one of the choices.
	std::vector<CrcString> choices(1, CrcString());
	for (UiDomainTable::Domain const & domain : UiDomainTable::getDomains())
		choices.push_back(domain.name);
	encoder.setStringSelection("Domain", choices, m_domain);
}

void UiPage::decodeData(DataEncoder const & encoder)
{
	int width = m_root->getWidth();
	int height = m_root->getHeight();
	encoder.getInteger("Width", width);
	encoder.getInteger("Height", height);
	// Sets the root's size directly; unlike resize, this leaves the controls unscaled.
	m_root->setSize(width, height);
	encoder.getColor("Background Color", m_backgroundColor);
	encoder.getColor("Clear Color", m_clearColor);
	encoder.getStringSelection("Domain", m_domain);
}
