/*
 * Shows a page fetched from UiPageList by file name as one control. load, decodeData and setPage
 * set the name and the page; render, processInput, findControl and resetScrolling hand the call on
 * to that page. Each of these four walks holds an Embedding guard, and all guards share one depth
 * counter, so a chain of pages embedding pages stops at eight levels. A page past that depth is
 * skipped, and a warning is issued once per page name. Events are moved into the page's
 * coordinates by subtracting the control's page position, with the result clamped to int32.
 */
#include "shared/userInterface/PageUiControl.h"

#include "shared/core/ClientEngineConfig.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiDomainTable.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>
#include <set>

namespace PageUiControlNamespace
{
	Tag const cms_pageControlVersion0000 = makeTag("0000");

	// Pages read again after a data update can come to embed one another (the page list's
	// cycle check sees only pages being read, not cached ones), so the walks enter embedded
	// pages no deeper than this; deeper ones are left out, with a warning.
	int const cms_maximumEmbedding = 8;
	// One depth for all instances and all four walks. It counts the PageUiControls entered along
	// the current call chain.
	int ms_embedding = 0;
	// Names already warned about, so each page name warns only once. The set is never cleared
	// here.
	std::set<CrcString> ms_embeddingWarnings;

	class Embedding
	{
	public:
		// Decided before the increment. At depth 7 the guard enters and the depth becomes 8; a
		// page nested inside that one sees 8 and is refused.
		explicit Embedding(CrcString const & pageName) :
			m_entered(ms_embedding < cms_maximumEmbedding)
		{
			if (m_entered)
				++ms_embedding;
			else if (ms_embeddingWarnings.insert(pageName).second)
				WARNING(true, ("PageUiControl: ui page (%s) is embedded deeper than %d pages; it is left out", pageName.getString(), cms_maximumEmbedding));
		}

		// Only a guard that entered gives its level back, so a refused guard leaves the depth as
		// it found it. The destructor also restores the depth on every return path of the walk.
		~Embedding()
		{
			if (m_entered)
				--ms_embedding;
		}

		// Copying is deleted so that no copy could decrement the depth a second time.
		Embedding(Embedding const &) = delete;
		Embedding & operator=(Embedding const &) = delete;

		bool entered() const
		{
			return m_entered;
		}

	private:
		bool const m_entered;
	};
}

using namespace PageUiControlNamespace;

Tag const PageUiControl::cms_tag = makeTag("PAGC");

void PageUiControl::install()
{
	UiControlFactory::installKind<PageUiControl>("PageUiControl");
}

PageUiControl::PageUiControl() :
	UiControl("PageUiControl"),
	m_pageName(),
	m_page()
{
	setSize(ClientEngineConfig::getUiReferenceWidth(), ClientEngineConfig::getUiReferenceHeight());
	setScaleMode(SM_stretch);
}

void PageUiControl::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_pageControlVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_pageControlVersion0000);
	CrcString fileName;
	reader.readString(fileName);
	reader.exitChunk();
	reader.exitForm();
	// Resolves the page only after the form is left. An empty name leaves the control with no
	// page.
	setPage(fileName);
}

void PageUiControl::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertChunk(cms_pageControlVersion0000);
	// An empty name is written when the fetch gave no page, so a name that did not resolve is not
	// saved.
	writer.writeString(m_page ? m_pageName : CrcString(), "ui page");
	writer.exitChunk();
	writer.exitForm();
}

std::shared_ptr<UiPage> const & PageUiControl::getPage() const
{
	return m_page;
}

CrcString const & PageUiControl::getPageName() const
{
	return m_pageName;
}

void PageUiControl::setPage(CrcString const & fileName)
{
	m_pageName = fileName;
	// m_pageName is kept even when the fetch returns no page. For that reason validate and
	// encodeData can still see the name.
	m_page = fileName.isEmpty() ? std::shared_ptr<UiPage>() : UiPageList::fetch(fileName);
}

Tag PageUiControl::getTag() const
{
	return cms_tag;
}

bool PageUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	// Hits the control's own box, not the embedded page's controls, and whatever lies under the
	// point.
	return containsPagePoint(x, y);
}

std::shared_ptr<UiControl> PageUiControl::findControl(CrcString const & name) const
{
	if (!m_page)
		return std::shared_ptr<UiControl>();
	Embedding const embedding(m_pageName);
	// Past the depth limit this answers like a page without that control.
	return embedding.entered() ? m_page->findControl(name) : std::shared_ptr<UiControl>();
}

bool PageUiControl::processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const & suffix)
{
	if (!m_page)
		return false;
	int32 x = 0;
	int32 y = 0;
	getPagePosition(x, y);
	WindowEvent inner(event);
	// The subtraction is done in int64, so a far-out event cannot overflow. For example, event.x =
	// INT32_MIN with x = 10 clamps to INT32_MIN.
	inner.x = static_cast<int32>(std::clamp<int64>(static_cast<int64>(event.x) - x, INT32_MIN, INT32_MAX));
	inner.y = static_cast<int32>(std::clamp<int64>(static_cast<int64>(event.y) - y, INT32_MIN, INT32_MAX));
	// Held while it handles the event, whatever the handlers do to this control.
	std::shared_ptr<UiPage> const page(m_page);
	Embedding const embedding(m_pageName);
	// A refused guard returns false, so the event stays unhandled and can go on to other controls.
	return embedding.entered() && page->processInputEvent(inner, parameterInterface, suffix) != 0;
}

void PageUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	if (!m_page)
		return;
	IntRectangle const local = getLocalRectangle();
	std::shared_ptr<UiPage> const page(m_page);
	Embedding const embedding(m_pageName);
	// The page is drawn from the control's top-left corner: origin plus the local rectangle's x0
	// and y0.
	if (embedding.entered())
		page->render(renderer, parameterInterface, Vector2d(origin.x + static_cast<float>(local.getX0()), origin.y + static_cast<float>(local.getY0())), false, suffix);
}

void PageUiControl::decodeData(DataEncoder const & encoder)
{
	CrcString fileName;
	// The page changes only when the encoder holds the field; otherwise the current page stays.
	if (encoder.getFileName("ui page", fileName))
		setPage(fileName);
}

void PageUiControl::encodeData(DataEncoder & encoder, CrcString const &) const
{
	encoder.setFileName("ui page", "select ui page", "ui", m_pageName, false);
}

void PageUiControl::validate(CrcString const & pageName, CrcString const & domain) const
{
	if (!m_page)
	{
		WARNING(true, ("PageUiControl::validate(%s): contains PageUiControl which does not specify a valid uip", pageName.getString()));
		return;
	}
	// Each domain prefix the embedded page uses must appear among the prefixes of the containing
	// domain. Each missing prefix gives its own warning.
	std::vector<std::string> const & allowed = UiDomainTable::findDomain(domain).prefixes;
	for (std::string const & prefix : UiDomainTable::findDomain(m_page->getDomain()).prefixes)
		WARNING(std::find(allowed.begin(), allowed.end(), prefix) == allowed.end(), ("PageUiControl::validate(%s): contains ui page (%s) which uses domain name (%s) that is not in %s", pageName.getString(), m_pageName.getString(), prefix.c_str(), domain.getString()));
}

// Reports nothing: the embedded page's images are not collected through this control.
void PageUiControl::getImages(Images &) const
{
}

void PageUiControl::resetScrolling()
{
	// Without a page, or past the depth limit, nothing is reset.
	if (!m_page)
		return;
	Embedding const embedding(m_pageName);
	if (embedding.entered())
		m_page->resetScrolling();
}

// Ignores the factors, so the control's size is not changed here.
void PageUiControl::scale(float, float)
{
}
