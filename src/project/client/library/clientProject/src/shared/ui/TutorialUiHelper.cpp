/*
 * Drives the tutorial: a category's current stage is the player's character option keyed by the
 * CRC of the category's name. forEachCategory walks the table, keeps each category whose option is
 * nonzero and names a stage, and hands the pair to a callback object that decides whether a page
 * view, ui event, swipe, zoom or joystick move completes it. advance marks the category and sends
 * one message to the zone service per session, using the registry of live helpers. Nothing is
 * walked until a player is attached, and an option change clears its category's mark.
 */
#include "shared/ui/TutorialUiHelper.h"

#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/tutorial/TutorialMessages.h"

#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/math/Vector2d.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/core/StringUtilities.h"

#include <algorithm>
#include <string_view>

namespace TutorialUiHelperNamespace
{
	// The families below are matched on the label's text; what follows each prefix is the category
	// name, read up to the first ':'.
	std::string_view const cs_tutorialDomain = "tutorial|";
	std::string_view const cs_inTaggedCategory = "tutorial|inTaggedCategory_";
	std::string_view const cs_taggedCategoryCurrentStage = "tutorial|taggedCategoryCurrentStage_";
	std::string_view const cs_advanceInTaggedCategory = "tutorial|AdvanceToNextStageInTaggedCategory_";

	struct TutorialLabels
	{
		CrcString const ready{"tutorial|ready"};
		CrcString const inCharacterCreation{"tutorial|inCharacterCreation"};
	};

	// Built on first use and shared by every helper; getBoolean compares labels with these by
	// CrcString equality.
	TutorialLabels const & tutorialLabels()
	{
		static TutorialLabels const s_labels;
		return s_labels;
	}

	// Raised by every window before a ui event that a control fires; the engine's own.
	EventType<CrcString const &, std::string const &, bool &, float> const & preparingToProcessUiEvent()
	{
		static EventType<CrcString const &, std::string const &, bool &, float> const s_type("UiParameterInterfacePreparingToProcessUiEventEvent");
		return s_type;
	}

	// Every helper alive, to share the requests already made for a session.
	std::vector<TutorialUiHelper const *> & liveHelpers()
	{
		// Each constructor adds its helper and each destructor removes it, so advance reads only
		// helpers not yet destroyed.
		static std::vector<TutorialUiHelper const *> s_helpers;
		return s_helpers;
	}

	// The completion kind sent to the zone service: 0 when showing a page completed the stage, 1
	// for a ui event or a hardware action.
	uint32 const cs_pageViewCompletion = 0;
	uint32 const cs_otherCompletion = 1;

	// The category named by a family's tail: its first piece at ":"; false without one.
	bool readCategoryName(CrcString const & label, std::string_view const prefix, std::string & name)
	{
		// Example: for "tutorial|inTaggedCategory_intro:2" and its prefix, the tail "intro:2"
		// splits into "intro" and "2", and the name is "intro"; false when the split yields no
		// piece.
		std::vector<std::string> pieces;
		StringUtilities::split(std::string(UiHelperLabels::getTail(label, prefix)), ":", pieces);
		if (pieces.empty())
			return false;
		name = pieces.front();
		return true;
	}

	// An option value is the CRC of a stage's name; null entries are skipped and the first match
	// wins. Null when the value names no stage of the category.
	TutorialTable::Category::Stage const * findStage(TutorialTable::Category const & category, uint32 const stageId)
	{
		for (std::shared_ptr<TutorialTable::Category::Stage const> const & stage : category.stages)
			if (stage && stage->name.getCrc() == stageId)
				return stage.get();
		return nullptr;
	}
}

using namespace TutorialUiHelperNamespace;

// ----------------------------------------------------------------------

TutorialUiHelper::ForEachCategoryCallback::ForEachCategoryCallback(TutorialUiHelper & helper) :
	m_helper(helper)
{
}

TutorialUiHelper::ForEachCategoryCallback::~ForEachCategoryCallback() = default;

TutorialUiHelper::SetupUiHardwareInteractionForEachCategoryCallback::SetupUiHardwareInteractionForEachCategoryCallback(TutorialUiHelper & helper) :
	ForEachCategoryCallback(helper)
{
}

// Counts, and subscribes for, the hardware action the current stage waits for; run for each active
// category once a player is set up.
void TutorialUiHelper::SetupUiHardwareInteractionForEachCategoryCallback::operator()(Category const & /*category*/, Stage const & stage)
{
	m_helper.setUpHardwareInteraction(stage);
}

TutorialUiHelper::AdvanceToNextStageIfAutoCompleteUiPageFileNameForEachCategoryCallback::AdvanceToNextStageIfAutoCompleteUiPageFileNameForEachCategoryCallback(TutorialUiHelper & helper, CrcString const & pageFileName) :
	ForEachCategoryCallback(helper),
	m_pageFileName(pageFileName)
{
}

// A page-view stage advances once a page of that file name is hosted, whether the page came first
// (caught on option change) or after (caught on activate).
void TutorialUiHelper::AdvanceToNextStageIfAutoCompleteUiPageFileNameForEachCategoryCallback::operator()(Category const & category, Stage const & stage)
{
	if (stage.completionMethod == TutorialTable::CM_onPageView && stage.completionPage == m_pageFileName)
		m_helper.advance(category.name.getCrc(), stage.name.getCrc(), cs_pageViewCompletion);
}

TutorialUiHelper::OnUiParameterInterfacePreparingToProcessUiEventCallback::OnUiParameterInterfacePreparingToProcessUiEventCallback(TutorialUiHelper & helper, CrcString const & label, bool * const cancel) :
	ForEachCategoryCallback(helper),
	m_label(label),
	m_cancel(cancel)
{
}

// Runs for the ui event about to fire: a category listing the label as blocked cancels it whatever
// its stage, and a stage listening for the label advances. Both can apply to one label.
void TutorialUiHelper::OnUiParameterInterfacePreparingToProcessUiEventCallback::operator()(Category const & category, Stage const & stage)
{
	if (std::find(category.blockedUiEvents.begin(), category.blockedUiEvents.end(), m_label) != category.blockedUiEvents.end())
		*m_cancel = true;
	if (stage.hardwareAction == TutorialTable::HA_specificUiEvent && std::find(stage.listenedUiEvents.begin(), stage.listenedUiEvents.end(), m_label) != stage.listenedUiEvents.end())
		m_helper.advance(category.name.getCrc(), stage.name.getCrc(), cs_otherCompletion);
}

TutorialUiHelper::OnCameraRotatedBySwipeForEachCategoryCallback::OnCameraRotatedBySwipeForEachCategoryCallback(TutorialUiHelper & helper) :
	ForEachCategoryCallback(helper)
{
}

// Advances each category whose stage waits for a swipe; the isAdvanced check skips a category
// already reported, so its use is released only once. At a count of 0 the swipe event is no longer
// heard.
void TutorialUiHelper::OnCameraRotatedBySwipeForEachCategoryCallback::operator()(Category const & category, Stage const & stage)
{
	if (stage.hardwareAction != TutorialTable::HA_cameraRotated || m_helper.isAdvanced(category.name.getCrc()))
		return;
	m_helper.advance(category.name.getCrc(), stage.name.getCrc(), cs_otherCompletion);
	m_helper.releaseUse(U_swipe);
}

TutorialUiHelper::OnCameraZoomedForEachCategoryCallback::OnCameraZoomedForEachCategoryCallback(TutorialUiHelper & helper) :
	ForEachCategoryCallback(helper)
{
}

// The zoom counterpart of the swipe callback, releasing U_zoom.
void TutorialUiHelper::OnCameraZoomedForEachCategoryCallback::operator()(Category const & category, Stage const & stage)
{
	if (stage.hardwareAction != TutorialTable::HA_cameraZoomed || m_helper.isAdvanced(category.name.getCrc()))
		return;
	m_helper.advance(category.name.getCrc(), stage.name.getCrc(), cs_otherCompletion);
	m_helper.releaseUse(U_zoom);
}

TutorialUiHelper::OnJoystickMovedForEachCategoryCallback::OnJoystickMovedForEachCategoryCallback(TutorialUiHelper & helper) :
	ForEachCategoryCallback(helper)
{
}

// The joystick counterpart of the swipe callback, releasing U_joystick.
void TutorialUiHelper::OnJoystickMovedForEachCategoryCallback::operator()(Category const & category, Stage const & stage)
{
	if (stage.hardwareAction != TutorialTable::HA_joystickMoved || m_helper.isAdvanced(category.name.getCrc()))
		return;
	m_helper.advance(category.name.getCrc(), stage.name.getCrc(), cs_otherCompletion);
	m_helper.releaseUse(U_joystick);
}

// ----------------------------------------------------------------------

TutorialUiHelper::TutorialUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<UiPage> const & firstPage, std::shared_ptr<UiPage> const & secondPage) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_firstPage(firstPage),
	m_secondPage(secondPage),
	m_player(),
	m_inCharacterCreation(true),
	m_advancedCategories(),
	m_uses{0, 0, 0},
	m_stageName()
{
	// Registered first, so the advances the constructor itself may send below are visible to the
	// session's other helpers.
	liveHelpers().push_back(this);
	if (m_session)
		PlayerChangedEvent::get().subscribe(*m_session->getSessionContext(), this, &TutorialUiHelper::onPlayerChanged);
	// Heard for every window's ui events, with or without a player; forEachCategory returns at
	// once without one.
	preparingToProcessUiEvent().subscribe(UiParameterTable::getLocalEventContext(), this, &TutorialUiHelper::onPreparingToProcessUiEvent);
	// A session with no player yet attaches nothing; onPlayerChanged attaches one later.
	attach(m_session ? m_session->getPlayer() : nullptr);
	// With a player, pages already hosted may complete page-view stages at once, and the current
	// stages' hardware events are subscribed.
	if (hasPlayer())
	{
		checkPages();
		SetupUiHardwareInteractionForEachCategoryCallback setUp(*this);
		forEachCategory(setUp);
	}
}

TutorialUiHelper::~TutorialUiHelper()
{
	// Leaves the registry first, then every subscription is dropped so no event reaches a
	// destroyed helper.
	liveHelpers().erase(std::remove(liveHelpers().begin(), liveHelpers().end(), this), liveHelpers().end());
	detach();
	if (m_session)
		PlayerChangedEvent::get().unsubscribe(*m_session->getSessionContext(), this, &TutorialUiHelper::onPlayerChanged);
	preparingToProcessUiEvent().unsubscribe(UiParameterTable::getLocalEventContext(), this, &TutorialUiHelper::onPreparingToProcessUiEvent);
}

// A host reusing the helper for other pages: page-view stages are rechecked against the new ones.
void TutorialUiHelper::activate(CrcString const & /*name*/, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & /*owner*/)
{
	m_firstPage = first;
	m_secondPage = second;
	if (hasPlayer())
		checkPages();
}

bool TutorialUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// Labels outside the domain go to the next helper at once; a tutorial label not handled below
	// also answers false.
	if (!UiHelperLabels::hasPrefix(label, cs_tutorialDomain))
		return false;
	TutorialLabels const & l = tutorialLabels();
	if (label == l.ready)
		out = hasPlayer();
	else if (label == l.inCharacterCreation)
		out = m_inCharacterCreation;
	else if (UiHelperLabels::hasPrefix(label, cs_inTaggedCategory))
	{
		std::string name;
		// A tail with no name, or no player: the label is owned and out keeps its default.
		if (!readCategoryName(label, cs_inTaggedCategory, name) || !hasPlayer())
			return true;
		uint32 const categoryId = CrcString(name).getCrc();
		std::shared_ptr<Category const> const category = TutorialTable::findCategory(categoryId);
		// A category missing from the table reads as value 0, so not in the category.
		int32 const value = category ? CharacterOptionTable::getValue(*m_player, categoryId) : 0;
		if (value == 0)
			out = false;
		else
		{
			// An option naming none of the stages still counts as in the category.
			Stage const * const stage = findStage(*category, static_cast<uint32>(value));
			// A stage flagged hidesCategory hides it even though the option is set.
			out = !stage || !stage->hidesCategory;
		}
	}
	else
		return false;
	return true;
}

// Answers the current stage's name of the named category; an unknown category or a value naming no
// stage gives an empty text.
bool TutorialUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_taggedCategoryCurrentStage))
		return false;
	std::string name;
	if (!readCategoryName(label, cs_taggedCategoryCurrentStage, name) || !hasPlayer())
		return true;
	uint32 const categoryId = CrcString(name).getCrc();
	std::shared_ptr<Category const> const category = TutorialTable::findCategory(categoryId);
	Stage const * const stage = category ? findStage(*category, static_cast<uint32>(CharacterOptionTable::getValue(*m_player, categoryId))) : nullptr;
	// Kept in a member so the pointer handed out stays valid after return; the next call
	// overwrites it.
	m_stageName = stage ? stage->name.getStdString() : std::string();
	out = &m_stageName;
	return true;
}

bool TutorialUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	if (!UiHelperLabels::hasPrefix(label, cs_advanceInTaggedCategory))
		return false;
	std::string name;
	if (!readCategoryName(label, cs_advanceInTaggedCategory, name) || !hasPlayer())
		return true;
	uint32 const categoryId = CrcString(name).getCrc();
	// The option's value goes out as the stage id; zero means the category is not active and
	// nothing is sent.
	int32 const stageId = CharacterOptionTable::getValue(*m_player, categoryId);
	if (stageId != 0)
		advance(categoryId, static_cast<uint32>(stageId), cs_otherCompletion);
	return true;
}

std::shared_ptr<GameSettings> const & TutorialUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & TutorialUiHelper::getSession() const
{
	return m_session;
}

// Null once the page is gone: only weak references are held, so the helper does not keep its pages
// alive.
std::shared_ptr<UiPage> TutorialUiHelper::getFirstPage() const
{
	return m_firstPage.lock();
}

std::shared_ptr<UiPage> TutorialUiHelper::getSecondPage() const
{
	return m_secondPage.lock();
}

// Each counts the active stages waiting for that action; its event is subscribed while the count
// is above 0 and a session exists.
uint32 TutorialUiHelper::getSwipeUses() const
{
	return m_uses[U_swipe];
}

uint32 TutorialUiHelper::getZoomUses() const
{
	return m_uses[U_zoom];
}

uint32 TutorialUiHelper::getJoystickUses() const
{
	return m_uses[U_joystick];
}

void TutorialUiHelper::forEachCategory(ForEachCategoryCallback & callback)
{
	if (!hasPlayer())
		return;
	// Held: an advance may change the player's options, never the table.
	std::shared_ptr<Object> const player = m_player;
	for (std::shared_ptr<Category const> const & category : TutorialTable::getCategories())
	{
		// A zero option means the category is inactive; a value naming none of its stages is
		// skipped too, unlike in getBoolean.
		int32 const value = CharacterOptionTable::getValue(*player, category->name.getCrc());
		if (value == 0)
			continue;
		if (Stage const * const stage = findStage(*category, static_cast<uint32>(value)))
			callback(*category, *stage);
	}
}

void TutorialUiHelper::advance(uint32 const categoryId, uint32 const stageId, uint32 const completionKind)
{
	if (isAdvanced(categoryId))
		return;
	// Marked before the sibling check, so this helper will not send for the category again even
	// when a sibling already did.
	m_advancedCategories.push_back(categoryId);
	// Several windows of one session host a helper each (the heads-up display keeps a hidden
	// respawn window): one request a category, or the server could move it on twice.
	for (TutorialUiHelper const * const other : liveHelpers())
		if (other != this && other->m_session == m_session && other->isAdvanced(categoryId))
			return;
	// Reached only when no other live helper of the same session has this category marked; without
	// a session nothing is sent, though the mark stays.
	if (m_session)
		SendMessageToZoneServiceEvent::fire(*m_session, TutorialAdvanceToNextStageMessage(categoryId, stageId, completionKind));
}

bool TutorialUiHelper::isAdvanced(uint32 const categoryId) const
{
	// Linear: the list holds at most one entry per category.
	return std::find(m_advancedCategories.begin(), m_advancedCategories.end(), categoryId) != m_advancedCategories.end();
}

void TutorialUiHelper::attach(std::shared_ptr<Object> const & player)
{
	// A null player leaves the helper detached; onPlayerChanged calls detach first, so m_player is
	// then null.
	if (!player)
		return;
	m_player = player;
	CharacterOptionChangedEvent::get().subscribe(*m_player, this, &TutorialUiHelper::onCharacterOptionChanged);
	computeInCharacterCreation();
}

void TutorialUiHelper::detach()
{
	// Drops each hardware subscription still held and zeroes every count, so a later player starts
	// from nothing.
	for (Use const use : {U_swipe, U_zoom, U_joystick})
	{
		if (m_uses[use] > 0)
			subscribeUse(use, false);
		m_uses[use] = 0;
	}
	if (m_player)
		CharacterOptionChangedEvent::get().unsubscribe(*m_player, this, &TutorialUiHelper::onCharacterOptionChanged);
	m_player.reset();
}

void TutorialUiHelper::checkPage(std::shared_ptr<UiPage> const & page)
{
	if (!page)
		return;
	AdvanceToNextStageIfAutoCompleteUiPageFileNameForEachCategoryCallback check(*this, page->getName());
	forEachCategory(check);
}

void TutorialUiHelper::checkPages()
{
	checkPage(m_firstPage.lock());
	checkPage(m_secondPage.lock());
}

void TutorialUiHelper::setUpHardwareInteraction(Stage const & stage)
{
	// Only stages completed by a ui event wait for hardware; other completion methods and other
	// hardware actions count nothing.
	if (stage.completionMethod != TutorialTable::CM_onUiEvent)
		return;
	Use use;
	switch (stage.hardwareAction)
	{
	case TutorialTable::HA_cameraRotated: use = U_swipe; break;
	case TutorialTable::HA_cameraZoomed: use = U_zoom; break;
	case TutorialTable::HA_joystickMoved: use = U_joystick; break;
	default: return;
	}
	// Example: two categories both waiting for a swipe give m_uses[U_swipe] 2 with one
	// subscription; each advance releases one, and the second release unsubscribes.
	if (m_uses[use] == 0)
		subscribeUse(use, true);
	++m_uses[use];
}

void TutorialUiHelper::subscribeUse(Use const use, bool const on)
{
	// Without a session there is no context to subscribe in; the counts still move in
	// setUpHardwareInteraction and releaseUse.
	if (!m_session)
		return;
	LocalEventContext & context = *m_session->getSessionContext();
	switch (use)
	{
	case U_swipe:
		if (on)
			CameraRotatedBySwipeEvent::get().subscribe(context, this, &TutorialUiHelper::onCameraRotatedBySwipe);
		else
			CameraRotatedBySwipeEvent::get().unsubscribe(context, this, &TutorialUiHelper::onCameraRotatedBySwipe);
		break;
	case U_zoom:
		if (on)
			CameraZoomedEvent::get().subscribe(context, this, &TutorialUiHelper::onCameraZoomed);
		else
			CameraZoomedEvent::get().unsubscribe(context, this, &TutorialUiHelper::onCameraZoomed);
		break;
	case U_joystick:
		if (on)
			JoystickMovedEvent::get().subscribe(context, this, &TutorialUiHelper::onJoystickMoved);
		else
			JoystickMovedEvent::get().unsubscribe(context, this, &TutorialUiHelper::onJoystickMoved);
		break;
	}
}

void TutorialUiHelper::releaseUse(Use const use)
{
	// Never below 0: a release with no count left does nothing.
	if (m_uses[use] == 0)
		return;
	if (--m_uses[use] == 0)
		subscribeUse(use, false);
}

// True when any category marked as part of character creation has a nonzero option.
void TutorialUiHelper::computeInCharacterCreation()
{
	m_inCharacterCreation = false;
	if (!m_player)
		return;
	for (std::shared_ptr<Category const> const & category : TutorialTable::getCategories())
		if (category->partOfCharacterCreation && CharacterOptionTable::getValue(*m_player, category->name.getCrc()) != 0)
		{
			m_inCharacterCreation = true;
			return;
		}
}

bool TutorialUiHelper::hasPlayer() const
{
	// m_player is the attached player, which can lag the session's until PlayerChangedEvent
	// arrives; both must be present.
	return m_session && m_session->getPlayer() && m_player;
}

void TutorialUiHelper::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// A new player, or losing one: marks, use counts and subscriptions belong to the old player
	// and are dropped.
	if (player != m_player)
	{
		m_advancedCategories.clear();
		detach();
		attach(player);
	}
	// Runs even when the player is unchanged.
	if (hasPlayer())
	{
		checkPages();
		SetupUiHardwareInteractionForEachCategoryCallback setUp(*this);
		forEachCategory(setUp);
	}
}

void TutorialUiHelper::onPreparingToProcessUiEvent(CrcString const & label, std::string const & /*suffix*/, bool & cancel, float /*value*/)
{
	// cancel is passed as a pointer so any category can set it; nothing here clears it, so a
	// cancel set by another listener stays.
	OnUiParameterInterfacePreparingToProcessUiEventCallback callback(*this, label, &cancel);
	forEachCategory(callback);
}

void TutorialUiHelper::onCameraRotatedBySwipe(float /*yawChange*/)
{
	OnCameraRotatedBySwipeForEachCategoryCallback callback(*this);
	forEachCategory(callback);
}

void TutorialUiHelper::onCameraZoomed(float /*zoom*/)
{
	OnCameraZoomedForEachCategoryCallback callback(*this);
	forEachCategory(callback);
}

void TutorialUiHelper::onJoystickMoved(Vector2d const & /*point*/)
{
	OnJoystickMovedForEachCategoryCallback callback(*this);
	forEachCategory(callback);
}

void TutorialUiHelper::onCharacterOptionChanged(uint32 const optionId, int32 const value)
{
	// The option id is the category's name CRC, so its mark is lifted and the server's next stage
	// for it can be reported.
	m_advancedCategories.erase(std::remove(m_advancedCategories.begin(), m_advancedCategories.end(), optionId), m_advancedCategories.end());
	if (hasPlayer())
	{
		// A page already hosted may complete the new stage at once.
		checkPages();
		computeInCharacterCreation();
	}
	// Subscribes for the new stage's hardware action when it waits for one.
	if (std::shared_ptr<Category const> const category = TutorialTable::findCategory(optionId))
		if (Stage const * const stage = findStage(*category, static_cast<uint32>(value)))
			setUpHardwareInteraction(*stage);
}
