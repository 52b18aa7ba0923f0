/*
 * Shows a bark popup. show() fetches the bark template by name, then its UI page and portrait
 * icon, and restart() rewinds to the first line. When the template names a client effect, the page
 * stays hidden until the effect object leaves the world; the shared ClientEffectObjectNotification
 * then calls showPage(). Without an effect, showPage() runs at once. The page reads its state back
 * through the UiParameterInterface getters and sends its buttons to processUiEvent, while m_ready
 * and the host's close flag decide whether events and drawing reach it.
 */
#include "shared/window/BarkPopupWindow.h"

#include "shared/ui/UiHelperLabels.h"

#include "shared/game/DynamicData.h"

#include "shared/bark/BarkTemplate.h"
#include "shared/bark/BarkTemplateList.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/core/ErrorReporter.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector2d.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace BarkPopupWindowNamespace
{
	// A name label is this prefix followed by an index into the template's names, which
	// UiHelperLabels::readIndex reads in getString.
	std::string_view const cs_barkNamePrefix = "barkPopup|name_";

	struct BarkPopupLabels
	{
		CrcString const barkHasMore{"barkPopup|barkHasMore"};
		CrcString const portrait{"barkPopup|portrait"};
		CrcString const bark{"barkPopup|bark"};
		CrcString const exit{"barkPopup|Exit"};
		CrcString const barkMore{"barkPopup|BarkMore"};
		CrcString const replay{"barkPopup|Replay"};
	};

	// As a function-local static this is built on the first call, so every getter compares against
	// the same CrcStrings without depending on static initialisation order.
	BarkPopupLabels const & getBarkLabels()
	{
		static BarkPopupLabels const labels;
		return labels;
	}

	// getString returns a reference, so a miss needs a string that lives as long as the program.
	std::string const & getBarkEmptyText()
	{
		static std::string const empty;
		return empty;
	}

	// The entry at the index, empty outside the list.
	std::string const & barkEntryAt(std::vector<CrcString> const & entries, int64 const index)
	{
		return UiHelperLabels::isInList(index, entries.size()) ? entries[static_cast<size_t>(index)].getStdString() : getBarkEmptyText();
	}
}

// ======================================================================

BarkPopupWindow::ClientEffectObjectNotification::ClientEffectObjectNotification(BarkPopupWindow * const window) :
	ObjectNotification(),
	m_window(window)
{
}

BarkPopupWindow::ClientEffectObjectNotification::~ClientEffectObjectNotification() = default;

void BarkPopupWindow::ClientEffectObjectNotification::removedFromWorld(std::shared_ptr<Object> const & /*object*/)
{
	// Any watched effect that leaves the world shows the page, including one still alive from an
	// earlier replay.
	if (m_window)
		m_window->showPage();
}

void BarkPopupWindow::ClientEffectObjectNotification::detach()
{
	m_window = nullptr;
}

// ======================================================================

BarkPopupWindow::BarkPopupWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * const closeRequested) :
	Window("BarkPopupWindow", 0),
	UiParameterInterface(),
	m_gameData(staticData),
	m_dynamicData(session),
	m_effectNotification(std::make_shared<ClientEffectObjectNotification>(this)),
	m_closeRequested(closeRequested),
	m_page(),
	m_uiRenderer(),
	m_barkTemplate(),
	m_portrait(),
	m_barkIndex(0),
	m_ready(false),
	m_barkName(),
	m_watchedEffects()
{
}

// The effects were given the notification as a raw pointer, so it is taken off them before the
// window and its notification go.
BarkPopupWindow::~BarkPopupWindow()
{
	forgetEffects();
}

void BarkPopupWindow::forgetEffects()
{
	// Detached first: taking it off an object still in the world tells it that it left.
	m_effectNotification->detach();
	// Effects already destroyed fail to lock and are skipped, and a live one is asked to remove
	// the notification only if it still lists it.
	for (std::weak_ptr<Object> const & watched : m_watchedEffects)
		if (std::shared_ptr<Object> const effect = watched.lock())
			if (effect->hasNotification(m_effectNotification.get()))
				effect->removeNotification(m_effectNotification.get(), false);
	m_watchedEffects.clear();
}

// ----------------------------------------------------------------------

void BarkPopupWindow::show(CrcString const & barkName)
{
	m_barkName = barkName;
	m_barkTemplate = BarkTemplateList::fetch(barkName);
	// With no template there is no page, so handleEvent and draw do nothing even once ready.
	m_page = m_barkTemplate ? UiPageList::fetch(m_barkTemplate->getUiPage()) : nullptr;
	// An empty name names no portrait.
	m_portrait = m_barkTemplate && !m_barkTemplate->getPortrait().isEmpty() ? IconList::fetch(m_barkTemplate->getPortrait()) : nullptr;
	restart();
}

void BarkPopupWindow::restart()
{
	// This hides the page again and goes back to the first line, so Replay plays the effect before
	// the text, as the first show did.
	m_barkIndex = 0;
	m_ready = false;
	if (!m_barkTemplate || m_barkTemplate->getClientEffect().isEmpty())
		showPage();
	else
		startEffect();
}

// Each step needs the one before: the target template name and the player give the target, the
// target's client data allows the effect template, and both give the attached effect. A null
// anywhere ends in a warning and the page shown at once.
void BarkPopupWindow::startEffect()
{
	CrcString const & effectName = m_barkTemplate->getClientEffect();
	CrcString const & targetName = m_barkTemplate->getClientEffectTargetObjectTemplate();
	std::shared_ptr<Object> const & player = m_dynamicData->getPlayer();
	// For example, with a named target template but no player yet, the target is null and the page
	// opens without an effect.
	std::shared_ptr<Object> const target = !targetName.isEmpty() && player ? m_dynamicData->findNearestObjectByTemplate(targetName, player->getPosition_w()) : nullptr;
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = target ? GetClientDataInterfaceQuery::query(*target) : nullptr;
	// An object template of another kind casts to null, which also falls back to showing the page.
	std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = clientData ? std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(effectName)) : nullptr;
	std::shared_ptr<Object> const effect = effectTemplate ? ClientEffectObject::createAttached(*clientData, effectTemplate, target, player, Transform::identity) : nullptr;
	if (!effect)
	{
		WARNING(true, ("Unable to start client effect %s on object %s", effectName.getString(), targetName.getString()));
		showPage();
		return;
	}
	// Expired entries are dropped before adding, so repeated Replays do not keep growing the list.
	m_watchedEffects.erase(std::remove_if(m_watchedEffects.begin(), m_watchedEffects.end(), [](std::weak_ptr<Object> const & watched) { return watched.expired(); }), m_watchedEffects.end());
	m_watchedEffects.push_back(effect);
	// The notification is added before the effect enters the world, so its later removal reaches
	// removedFromWorld.
	effect->addNotification(m_effectNotification.get(), false);
	effect->addToWorld();
}

void BarkPopupWindow::showPage()
{
	// This is set even without a page, so isReady turns true while handleEvent and draw still do
	// nothing.
	m_ready = true;
	if (m_page)
	{
		// The page hears a K_added event as its opening, and its result is ignored.
		WindowEvent added;
		added.kind = WindowEvent::K_added;
		static_cast<void>(m_page->processInputEvent(added, *this, std::string()));
	}
}

// ----------------------------------------------------------------------

int BarkPopupWindow::handleEvent(WindowEvent & event)
{
	if (!m_ready || *m_closeRequested || !m_page)
		return A_pass;
	return m_page->processInputEvent(event, *this, std::string()) == 1 ? A_consumed : A_pass;
}

void BarkPopupWindow::draw(RenderInterface & /*renderInterface*/)
{
	if (!m_ready || !m_page)
		return;
	m_page->render(m_uiRenderer, *this, Vector2d(), true, std::string());
	m_uiRenderer.submitDrawCommand(Vector2d());
}

// ----------------------------------------------------------------------

bool BarkPopupWindow::getBoolean(CrcString const & label)
{
	// The sizes go to int64 so that an empty list gives -1 instead of wrapping. With three lines,
	// index 1 has more and index 2 does not.
	if (label == BarkPopupWindowNamespace::getBarkLabels().barkHasMore)
		return m_barkTemplate && static_cast<int64>(m_barkIndex) < static_cast<int64>(m_barkTemplate->getBarks().size()) - 1;
	return UiParameterInterface::getBoolean(label);
}

std::shared_ptr<UiImage const> BarkPopupWindow::getImage(CrcString const & label)
{
	if (label == BarkPopupWindowNamespace::getBarkLabels().portrait)
		return m_portrait ? m_portrait->getImage() : nullptr;
	return UiParameterInterface::getImage(label);
}

int32 BarkPopupWindow::getInteger(CrcString const & label)
{
	return UiParameterInterface::getInteger(label);
}

std::string const & BarkPopupWindow::getString(CrcString const & label)
{
	int32 index = 0;
	// A name label answers that entry of getNames(), or empty when there is no template.
	if (UiHelperLabels::readIndex(label, BarkPopupWindowNamespace::cs_barkNamePrefix, index))
		return m_barkTemplate ? BarkPopupWindowNamespace::barkEntryAt(m_barkTemplate->getNames(), index) : BarkPopupWindowNamespace::getBarkEmptyText();
	// The current line follows m_barkIndex, which BarkMore can push past the end.
	if (label == BarkPopupWindowNamespace::getBarkLabels().bark)
		return m_barkTemplate ? BarkPopupWindowNamespace::barkEntryAt(m_barkTemplate->getBarks(), m_barkIndex) : BarkPopupWindowNamespace::getBarkEmptyText();
	return UiParameterInterface::getString(label);
}

void BarkPopupWindow::processUiEvent(CrcString const & label, float const value)
{
	// Once the host has been asked to close, every command is ignored, a second Exit included.
	if (*m_closeRequested)
		return;
	BarkPopupWindowNamespace::BarkPopupLabels const & labels = BarkPopupWindowNamespace::getBarkLabels();
	if (label == labels.exit)
		*m_closeRequested = true;
	else if (label == labels.barkMore)
	{
		// No upper limit: past the last line the line answers empty.
		if (m_barkIndex < std::numeric_limits<int32>::max())
			++m_barkIndex;
	}
	else if (label == labels.replay)
		restart();
	else
		UiParameterInterface::processUiEvent(label, value);
}

// ----------------------------------------------------------------------

CrcString const & BarkPopupWindow::getBarkName() const
{
	return m_barkName;
}

bool * BarkPopupWindow::getCloseRequested() const
{
	return m_closeRequested;
}

bool BarkPopupWindow::isReady() const
{
	return m_ready;
}

int32 BarkPopupWindow::getBarkIndex() const
{
	return m_barkIndex;
}

std::shared_ptr<UiPage> const & BarkPopupWindow::getPage() const
{
	return m_page;
}
