/*
 * Runs the character-creation screen: class avatars stand on a turning carousel inside a 3D scene,
 * drawn between a background and a foreground UI page, where the player picks a class and gender,
 * customizes the look, names the character and asks the zone server to create it. Construction
 * subscribes to session events, builds the stage and registers the window. Each update event then
 * services the zone connection, turns the carousel and alters the worlds. The pages read state
 * through getBoolean and getString and report buttons to processUiEvent. A create failure rebuilds
 * a fresh window behind a notice, keeping the current choices, and a new player moves on to the
 * lobby flow.
 */
#include "shared/window/CreateCharacterWindow.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/ClientBridge.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/inventory/ClientInventoryProperty.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/scene/SceneClientDataInterface.h"
#include "shared/ui/scene/UiSceneTemplate.h"
#include "shared/ui/scene/UiSceneTemplateList.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/lobby/LobbyHostWindow.h"
#include "shared/window/lobby/QuickJoinWindow.h"
#include "shared/window/SelectCharacterWindow.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/TutorialUiHelper.h"

#include "shared/message/CharacterMessages.h"
#include "shared/player/ClassTable.h"
#include "shared/player/PlayerProperty.h"

#include "shared/core/Crc.h"
#include "shared/core/Os.h"
#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Math.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/random/Random.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"
#include "shared/window/WindowPages.h"
#include "shared/world/World.h"
#include "shared/world/WorldObjectNotification.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

namespace CreateCharacterWindowNamespace
{
	// Length in world units of the ray that pick() casts from the camera through the touched
	// screen point.
	float const cs_pickLength = 1000.0f;
	// Passed to the text-input request as the longest name the player may type.
	int32 const cs_maximumNameLength = 13;

	// Labels the UI pages ask for or send; getBoolean, getString and processUiEvent compare
	// against these, and the indexed or per-category labels are matched by prefix instead.
	CrcString const cs_isNameEmpty("charcreate|isNameEmpty");
	CrcString const cs_showCustomizationButtons("charcreate|showCustomizationButtons");
	CrcString const cs_showSelectionHelp("charcreate|showSelectionHelp");
	CrcString const cs_femaleSelected("charcreate|femaleSelected");
	CrcString const cs_playerName("charcreate|playerName");
	CrcString const cs_back("charcreate|Back");
	CrcString const cs_create("charcreate|Create");
	CrcString const cs_enterName("charcreate|EnterName");
	CrcString const cs_generateName("charcreate|GenerateName");
	CrcString const cs_selectFemale("charcreate|SelectFemale");
	CrcString const cs_selectMale("charcreate|SelectMale");
	CrcString const cs_randomizeCustomizations("charcreate|RandomizeCustomizations");

	// The text after the prefix, when the label starts with it.
	bool afterPrefix(std::string const & text, char const * const prefix, std::string & rest)
	{
		// Example: text "charcreate|NextCustomization_hair" with prefix
		// "charcreate|NextCustomization_" gives rest "hair". A text shorter than the prefix
		// compares unequal and returns false, leaving rest untouched.
		std::string const start(prefix);
		if (text.compare(0, start.size(), start) != 0)
			return false;
		rest = text.substr(start.size());
		return true;
	}

	// A decimal number and nothing else; false for anything outside int32.
	bool parseIndex(std::string const & text, int32 & value)
	{
		// Eleven characters is enough for "-2147483648", so longer text cannot fit in int32 and is
		// rejected before parsing.
		if (text.empty() || text.size() > 11)
			return false;
		char * end = nullptr;
		// The end pointer must land on the terminator, so "12a" fails; the range check then
		// rejects values that fit in long long but not in int32.
		long long const parsed = std::strtoll(text.c_str(), &end, 10);
		if (*end != '\0' || parsed < std::numeric_limits<int32>::min() || parsed > std::numeric_limits<int32>::max())
			return false;
		value = static_cast<int32>(parsed);
		return true;
	}

	// The angle of a place on a carousel of count places; 0 without places.
	float placeAngle(int32 const place, int32 const count)
	{
		// Example: place 1 of 4 places gives a quarter turn, half of pi; place 0 always gives
		// angle 0.
		return count > 0 ? Math::wrapAngle(static_cast<float>(place) * Math::cms_twoPi / static_cast<float>(count)) : 0.0f;
	}

	int32 modulo(int32 const value, int32 const count)
	{
		// C++ remainder keeps the sign of the dividend, so the result is moved up by count:
		// modulo(-1, 5) gives -1 and then 4. Count must be positive; snap() checks this before
		// calling.
		int32 const result = value % count;
		return result < 0 ? result + count : result;
	}

	void playEffectEvent(std::shared_ptr<Object> const & avatar, char const * const name)
	{
		// A missing avatar is skipped; otherwise the named effect event is fired on it with no
		// second object and the name's CRC.
		if (avatar)
			PlayClientEffectEventEvent::fire(*avatar, std::shared_ptr<Object>(), Crc::calculate(name));
	}
}

bool CreateCharacterWindowNamespace::findCharacterCreationEntryIndex(int32 const classIndex, int32 const gender, int32 & entryIndex)
{
	for (ClientGameConfig::CharacterCreateSelectionData const & data : ClientGameConfig::getCharacterCreateSelections())
	{
		// A row with variant -1 serves both genders; any other variant must equal the gender asked
		// for.
		if (data.selectionIndex != classIndex || (data.variant != -1 && data.variant != gender))
			continue;
		// The first matching row decides, whatever it finds.
		if (data.name.isEmpty())
			return false;
		// The first creation-table entry whose scene template name matches the row's name wins, so
		// duplicated names resolve to the lowest entry index.
		int32 const entries = CharacterCreationTable::getNumberOfEntries();
		for (int32 index = 0; index < entries; ++index)
			if (CharacterCreationTable::getEntry(index).uiSceneObjectTemplate == data.name)
			{
				entryIndex = index;
				return true;
			}
		return false;
	}
	return false;
}

// The inverse of findCharacterCreationEntryIndex: entry index to the selection index (carousel
// place) of the first selection row sharing the entry's template name. Out-of-range indices return
// false and leave classIndex unchanged.
bool CreateCharacterWindowNamespace::findCharacterClassIndex(int32 const entryIndex, int32 & classIndex)
{
	if (entryIndex < 0 || entryIndex >= CharacterCreationTable::getNumberOfEntries())
		return false;
	CrcString const & name = CharacterCreationTable::getEntry(entryIndex).uiSceneObjectTemplate;
	for (ClientGameConfig::CharacterCreateSelectionData const & data : ClientGameConfig::getCharacterCreateSelections())
		if (data.name == name)
		{
			classIndex = data.selectionIndex;
			return true;
		}
	return false;
}

using namespace CreateCharacterWindowNamespace;

char const * const CreateCharacterWindow::cms_backgroundPageName = "ui/gameflow/charcreate_background.uip";
char const * const CreateCharacterWindow::cms_foregroundPageName = "ui/gameflow/charcreate_foreground.uip";

// ======================================================================

CreateCharacterWindow::CreationContext::CreationContext(std::shared_ptr<GameSettings> const & staticData_, std::shared_ptr<DynamicData> const & sessionModel_, int32 const returnPageIndex_, int32 const returnSelectedIndex_) :
	staticData(staticData_),
	sessionModel(sessionModel_),
	returnPageIndex(returnPageIndex_),
	returnSelectedIndex(returnSelectedIndex_),
	place(-1),
	name(),
	selections(),
	gender(-1)
{
}

// ======================================================================

CreateCharacterWindow::CreateCharacterAvatarData::CreateCharacterAvatarData(int32 const entryIndex_, ClientGameConfig::CharacterCreateSelectionData const & selectionData_, std::shared_ptr<Object> const & avatar_, CharacterCustomization::Selections const & selection_) :
	entryIndex(entryIndex_),
	selectionData(selectionData_),
	avatar(avatar_),
	selection(selection_),
	preloadedItemTemplates(),
	preloadedObjectTemplates()
{
}

// Looks the entry up by index each time instead of holding a reference into the table.
CharacterCreationTable::Entry const & CreateCharacterWindow::CreateCharacterAvatarData::getEntry() const
{
	return CharacterCreationTable::getEntry(entryIndex);
}

// Rebuilds what the avatar wears: the entry's equipped default items plus every item of each
// chosen option. Categories missing from the entry and options outside the category's range are
// skipped. When several chosen options carry a base-wearable override, the last one in the
// selections' iteration order wins; with none, 0 is passed. Display is set up only if the avatar
// has an inventory property.
void CreateCharacterWindow::CreateCharacterAvatarData::applyCustomization()
{
	CharacterCreationTable::Entry const & entry = getEntry();
	ClientInventoryProperty::ItemTemplates items;
	for (CharacterCreationTable::Item const & item : entry.items)
		if (item.equipped)
			if (std::shared_ptr<ItemTemplate const> const itemTemplate = ItemTemplateList::fetch(item.itemTemplate))
				items.insert(itemTemplate);
	uint32 baseWearable = 0;
	for (auto const & [categoryName, chosen] : selection)
	{
		auto const category = entry.customizationCategories.find(categoryName);
		if (category == entry.customizationCategories.end() || chosen.option < 0 || chosen.option >= static_cast<int>(category->second.size()))
			continue;
		CharacterCreationTable::Subcategory const & option = category->second[static_cast<size_t>(chosen.option)];
		for (CrcString const & itemName : option.itemTemplates)
			if (std::shared_ptr<ItemTemplate const> const itemTemplate = ItemTemplateList::fetch(itemName))
				items.insert(itemTemplate);
		if (!option.baseWearableOverride.isEmpty())
			baseWearable = option.baseWearableOverride.getCrc();
	}
	if (avatar && avatar->getProperty(InventoryProperty::getClassPropertyId()))
		ClientInventoryProperty::setupForDisplay(avatar, baseWearable, items);
}

// ======================================================================

CreateCharacterWindow::CreateCharacterWindow(CreationContext const & context) :
	GameWindow("CreateCharacterWindow", 0),
	UiParameterInterface(),
	m_staticData(context.staticData),
	m_session(context.sessionModel),
	m_backgroundPage(UiPageList::fetch(CrcString(cms_backgroundPageName))),
	m_foregroundPage(UiPageList::fetch(CrcString(cms_foregroundPageName))),
	m_sceneTemplate([&context]() -> std::shared_ptr<UiSceneTemplate const> {
		// Without game settings, or when the settings name no creation scene, the window runs with
		// no scene template; camera placement, snapping and hardpoint staging then do nothing.
		CrcString const & name = context.staticData ? context.staticData->getSceneName(GameSettings::USN_characterCreationScene) : CrcString::empty;
		return name.isEmpty() ? nullptr : UiSceneTemplateList::fetch(name);
	}()),
	m_renderer(),
	m_graphicsWorld(std::make_shared<GraphicsWorld>("CreateCharacterWindow GraphicsWorld")),
	m_camera(std::make_shared<GraphicsWorldCamera>(*m_graphicsWorld)),
	m_world(std::make_shared<World>("CreateCharacterWindow World", true, false)),
	m_worldNotification(std::make_shared<WorldObjectNotification>(m_world.get(), 0)),
	m_dataInterface(std::make_shared<SceneClientDataInterface>(m_worldNotification.get(), m_graphicsWorld, m_camera)),
	m_sceneObject(),
	m_avatars(),
	m_requestState(0),
	m_placeCount(ClientGameConfig::getMaximumCharacterCreateSelectionIndex() + 1),
	m_selectedPlace(context.place >= 0 ? context.place : (m_placeCount > 0 ? Random::random(m_placeCount) : -1)),
	m_gender(context.gender != -1 ? context.gender : Random::random(2)),
	m_name(context.name),
	m_returnPageIndex(context.returnPageIndex),
	m_returnSelectedIndex(context.returnSelectedIndex),
	m_nameEntryOpen(false),
	m_trackedTouch(-1),
	m_lastTouchX(0),
	m_accumulatedDrag(0),
	m_lastStep(0),
	m_introSpin(context.place == -1 && m_staticData && m_staticData->getIntroSpinSpeed() > 0.0f),
	m_openTime(0.0f),
	m_currentYaw(0.0f),
	m_targetYaw(0.0f),
	m_randomizationCounter(0),
	m_randomizationTimer(0.0f),
	m_pickedAvatar(-1),
	m_text()
{
	// The session model and its event context must exist here; the same three subscriptions are
	// removed in the destructor.
	LocalEventContext & session = *m_session->getSessionContext();
	CharacterCreateFailureEvent::get().subscribe(session, this, &CreateCharacterWindow::onCreateFailure);
	CharacterNameReceivedEvent::get().subscribe(session, this, &CreateCharacterWindow::onNameEntered);
	PlayerChangedEvent::get().subscribe(session, this, &CreateCharacterWindow::onPlayerChanged);
	// A fresh window asks the server for a generated name. A rebuilt window that carries a typed
	// name keeps it.
	if (m_name.empty())
		sendNameRequest();
	// The stage is built after the subscriptions are in place, so events the session raises from
	// here on reach this window.
	buildStage(context);
	addHelper(std::make_shared<SystemMessageUiHelper>(m_session));
	addHelper(std::make_shared<TutorialUiHelper>(m_staticData, m_session, m_backgroundPage, m_foregroundPage));
	// The shared waiting page that this window draws asks the wait helper's labels.
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	WindowManager::addWindow(this);
}

CreateCharacterWindow::~CreateCharacterWindow()
{
	// Unsubscribing first stops session events from reaching a half-destroyed window; deactivate()
	// then cancels any open text input whose callback points at this object.
	LocalEventContext & session = *m_session->getSessionContext();
	CharacterCreateFailureEvent::get().unsubscribe(session, this, &CreateCharacterWindow::onCreateFailure);
	CharacterNameReceivedEvent::get().unsubscribe(session, this, &CreateCharacterWindow::onNameEntered);
	PlayerChangedEvent::get().unsubscribe(session, this, &CreateCharacterWindow::onPlayerChanged);
	CreateCharacterWindow::deactivate();
	// Removes the avatars and the scene object from the window's own world before the camera
	// leaves it.
	m_world->removeAllObjects();
	if (m_camera->isInWorld())
		m_camera->removeFromWorld();
}

// ----------------------------------------------------------------------

void CreateCharacterWindow::buildStage(CreationContext const & context)
{
	// The scene object gets its client data interface before it enters the world, the same order
	// the avatars follow below.
	if (m_sceneTemplate && !m_sceneTemplate->getSceneObjectTemplateName().isEmpty())
	{
		m_sceneObject = ObjectTemplateList::createObject(m_sceneTemplate->getSceneObjectTemplateName());
		ClientDataProperty::addIfMissing(*m_sceneObject);
		std::shared_ptr<ClientDataProperty::ClientDataInterface> const dataInterface = m_dataInterface;
		ClientDataProperty::getSetClientDataInterfaceEvent().fire(*m_sceneObject, dataInterface);
		m_dataInterface->addObject(m_sceneObject);
		m_sceneObject->addToWorld();
	}

	// The camera is positioned at the selected place before it joins the graphics world, so its
	// first frame is not drawn from yaw 0.
	m_targetYaw = placeAngle(m_selectedPlace, m_placeCount);
	placeCamera();
	m_camera->addToWorld();

	int const entries = CharacterCreationTable::getNumberOfEntries();
	for (int index = 0; index < entries; ++index)
	{
		CharacterCreationTable::Entry const & entry = CharacterCreationTable::getEntry(index);
		ClientGameConfig::CharacterCreateSelectionData const * const selectionData = findSelectionData(entry.uiSceneObjectTemplate);
		// Table entries without a matching selection row get no avatar; a warning is raised only
		// for classes that are not hidden.
		if (!selectionData)
		{
			if (!ClassTable::isHidden(entry.className))
				WARNING(true, ("Could not find the CharacterCreateSelectionData for the CharacterCreationTable entry for %s", entry.className.getString()));
			continue;
		}

		std::shared_ptr<Object> const avatar = ObjectTemplateList::createObject(entry.uiSceneObjectTemplate);
		m_dataInterface->addObject(avatar);
		ClientDataProperty::addIfMissing(*avatar);
		std::shared_ptr<ClientDataProperty::ClientDataInterface> const dataInterface = m_dataInterface;
		ClientDataProperty::getSetClientDataInterfaceEvent().fire(*avatar, dataInterface);
		if (m_sceneTemplate)
			m_sceneTemplate->attachChildAttachment(avatar);
		for (CharacterCreationTable::Item const & item : entry.items)
			if (item.equipped)
				if (std::shared_ptr<ItemTemplate const> const itemTemplate = ItemTemplateList::fetch(item.itemTemplate))
					itemTemplate->equip(*avatar);

		size_t const position = m_avatars.size();
		// Saved selections are matched by position among the avatars actually built, not by entry
		// index. fail() saves them in the same avatar order, so a rebuilt window lines them up
		// again.
		CharacterCustomization::Selections const selection = position < context.selections.size() ? context.selections[position] : CharacterCustomization::Selections();
		std::shared_ptr<CreateCharacterAvatarData> const data = std::make_shared<CreateCharacterAvatarData>(index, *selectionData, avatar, selection);
		CharacterCustomization::preloadAssets(entry, data->preloadedItemTemplates, data->preloadedObjectTemplates);
		// Each category missing from the saved selection gets a random option, applied straight
		// away; a fully restored selection is applied once after the loop.
		for (auto const & category : entry.customizationCategories)
			if (data->selection.find(category.first) == data->selection.end())
			{
				CharacterCustomization::randomizeCategory(category.first, entry, data->selection);
				data->applyCustomization();
			}
		data->applyCustomization();
		// During the intro spin every category is randomized again, so the avatars start the spin
		// with fresh looks.
		if (m_introSpin)
		{
			CharacterCustomization::randomizeAll(entry, data->selection);
			data->applyCustomization();
		}
		m_avatars.push_back(data);
	}

	if (m_sceneObject)
		m_sceneObject->alter(1.0f);

	float const yawScale = m_sceneTemplate ? m_sceneTemplate->getYawScale() : 0.0f;
	// When the carousel can turn, the current yaw starts one full turn short of the target. The
	// intro spin covers that turn unwrapped; the normal turn works on the wrapped difference
	// instead.
	if (m_placeCount > 0 && m_staticData && (m_staticData->getIntroTurnSpeed() > 0.0f || yawScale > 0.0f))
	{
		m_targetYaw = placeAngle(m_selectedPlace, m_placeCount);
		m_currentYaw = m_targetYaw - Math::cms_twoPi;
		placeCamera();
	}
}

// Returns a pointer into the config's selection list, the first row with that name, or null.
ClientGameConfig::CharacterCreateSelectionData const * CreateCharacterWindow::findSelectionData(CrcString const & displayTemplateName)
{
	for (ClientGameConfig::CharacterCreateSelectionData const & data : ClientGameConfig::getCharacterCreateSelections())
		if (data.name == displayTemplateName)
			return &data;
	return nullptr;
}

// A place is a selection index; the entry also depends on the current gender, so the same place
// can map to different entries for each gender.
int32 CreateCharacterWindow::findEntryAtPlace(int32 const place) const
{
	int32 entryIndex = -1;
	return findCharacterCreationEntryIndex(place, m_gender, entryIndex) ? entryIndex : -1;
}

// Finds the avatar built for that entry. Null when the place has no entry or the entry got no
// avatar.
std::shared_ptr<CreateCharacterWindow::CreateCharacterAvatarData> CreateCharacterWindow::findAvatarAtPlace(int32 const place) const
{
	int32 const entryIndex = findEntryAtPlace(place);
	if (entryIndex < 0)
		return nullptr;
	for (std::shared_ptr<CreateCharacterAvatarData> const & avatar : m_avatars)
		if (avatar->entryIndex == entryIndex)
			return avatar;
	return nullptr;
}

void CreateCharacterWindow::placeCamera()
{
	if (m_sceneTemplate)
		m_sceneTemplate->positionCamera(*m_camera, m_sceneObject, m_currentYaw);
}

void CreateCharacterWindow::changeSelectedPlace(int32 const place)
{
	// Reselecting the current place fires no effect events.
	if (place == m_selectedPlace)
		return;
	if (std::shared_ptr<CreateCharacterAvatarData> const old = findAvatarAtPlace(m_selectedPlace))
		playEffectEvent(old->avatar, "_characterClassDeselected");
	if (std::shared_ptr<CreateCharacterAvatarData> const chosen = findAvatarAtPlace(place))
		playEffectEvent(chosen->avatar, "_characterClassSelected");
	m_selectedPlace = place;
}

// Changes both the selection and the yaw the carousel turns toward; changeSelectedPlace alone
// leaves the yaw where it is.
void CreateCharacterWindow::selectPlace(int32 const place)
{
	changeSelectedPlace(place);
	m_targetYaw = placeAngle(place, m_placeCount);
}

void CreateCharacterWindow::snap()
{
	// With no yaw scale, dragging cannot turn the camera, so there is nothing to snap to.
	if (!m_sceneTemplate || m_sceneTemplate->getYawScale() <= 0.0f || m_placeCount <= 0)
		return;
	int32 place = 0;
	// The direction of the last drag step decides: a step to the right advances one place and a
	// step to the left goes back one, whatever the current yaw.
	if (m_lastStep > 0)
		place = m_selectedPlace + 1;
	else if (m_lastStep < 0)
		place = m_selectedPlace - 1;
	else
	{
		// With no last step the nearest place to the current yaw is taken. Example with 4 places:
		// yaw of minus half pi becomes 1.5 pi, times 4 over 2 pi gives 3, so place 3.
		float const yaw = m_currentYaw < 0.0f ? m_currentYaw + Math::cms_twoPi : m_currentYaw;
		place = static_cast<int32>(Math::round(yaw * static_cast<float>(m_placeCount) / Math::cms_twoPi));
	}
	// Wraps the neighbour past either end, for example place 4 of 4 becomes 0 and place -1 becomes
	// 3.
	selectPlace(modulo(place, m_placeCount));
}

void CreateCharacterWindow::pick(int32 const x, int32 const y)
{
	Transform const & cameraToWorld = m_camera->getTransform_o2w();
	Vector const start_w = m_camera->getPosition_w();
	// The screen point is unprojected into a camera-space direction, rotated into world space and
	// stretched to the ray length.
	Vector const end_w = start_w + cameraToWorld.rotate_l2p(m_camera->reverseProject(x, y)) * cs_pickLength;
	TargetingServices::Implementation * const services = TargetingServices::get();

	// The caller resets the picked avatar to -1 before calling, so it stays -1 when no box is hit.
	float nearest = std::numeric_limits<float>::max();
	for (size_t index = 0; index < m_avatars.size(); ++index)
	{
		Object const & avatar = *m_avatars[index]->avatar;
		std::shared_ptr<ObjectTemplate const> const & objectTemplate = avatar.getObjectTemplate();
		if (!avatar.isInWorld() || !objectTemplate)
			continue;
		// Default pick box in object space, used when the template has no target area or no target
		// box can be read.
		Vector minimum(-0.5f, 0.0f, -0.5f);
		Vector maximum(0.5f, 1.2f, 0.5f);
		std::shared_ptr<PropertyTemplate const> const targetArea = objectTemplate->getPropertyTemplate(TargetingServices::cms_targetAreaTag);
		if (targetArea && services)
		{
			Vector targetMinimum;
			Vector targetMaximum;
			if (services->getTargetBox(*targetArea, targetMinimum, targetMaximum))
			{
				minimum = targetMinimum;
				maximum = targetMaximum;
			}
		}
		Transform const & objectToWorld = avatar.getTransform_o2w();
		// Both segment ends are moved into the avatar's object space so the box can be tested as
		// axis-aligned there.
		Vector const start_o = objectToWorld.rotateTranslate_p2l(start_w);
		Vector hit_o;
		if (!AxisAlignedBox(minimum, maximum).intersectsSegment(start_o, objectToWorld.rotateTranslate_p2l(end_w), hit_o))
			continue;
		// Squared distances order hits the same as real distances, so the nearest hit wins without
		// a square root.
		float const distance = (hit_o - start_o).magnitudeSquared();
		if (distance < nearest)
		{
			nearest = distance;
			m_pickedAvatar = static_cast<int32>(index);
		}
	}
}

// ----------------------------------------------------------------------

int CreateCharacterWindow::handleEvent(WindowEvent & event)
{
	int answer = A_pass;
	// While transitioning, and on update events, the pages are not offered anything.
	if (!isTransitioning() && event.kind != WindowEvent::K_update)
	{
		// The waiting page is offered first, and only while a request is pending (request state
		// 1), so it can take touches ahead of the other pages.
		std::shared_ptr<UiPage> const waitingPage = m_requestState == 1 && m_staticData ? m_staticData->getWaitingPage() : nullptr;
		if (WindowPages::offer(event, *this, {waitingPage.get(), m_foregroundPage.get(), m_backgroundPage.get()}))
			answer = A_consumed;
	}

	switch (event.kind)
	{
	case WindowEvent::K_update:
		updateFrame(event.elapsedSeconds);
		break;
	case WindowEvent::K_keyUp:
		// Releasing key code 0 does the same as the Back button.
		if (event.keyCode == 0)
		{
			deactivate();
			if (!isTransitioning())
				back();
		}
		break;
	case WindowEvent::K_touchBegan:
		// A touch a page has already taken does not start a carousel drag or a pick.
		if (answer == A_consumed)
			break;
		m_trackedTouch = event.touchId;
		m_lastTouchX = event.x;
		m_accumulatedDrag = 0;
		m_lastStep = 0;
		m_pickedAvatar = -1;
		pick(event.x, event.y);
		answer = A_consumed;
		break;
	case WindowEvent::K_touchEnded:
		// Only the touch that began the drag counts; after its release the tracked id is -1 and
		// further releases are ignored.
		if (event.touchId != m_trackedTouch || m_trackedTouch == -1)
			break;
		m_trackedTouch = -1;
		// Snap first, then let a tapped avatar override it by selecting its class place.
		snap();
		if (m_pickedAvatar >= 0 && static_cast<size_t>(m_pickedAvatar) < m_avatars.size())
		{
			int32 classIndex = -1;
			if (findCharacterClassIndex(m_avatars[static_cast<size_t>(m_pickedAvatar)]->entryIndex, classIndex))
				selectPlace(classIndex);
		}
		answer = A_consumed;
		break;
	case WindowEvent::K_touchMoved:
		if (event.touchId != m_trackedTouch || m_trackedTouch == -1)
			break;
		{
			int32 const dx = event.x - m_lastTouchX;
			m_accumulatedDrag += std::abs(dx);
			m_lastStep = dx;
			// Once the drag travels more than an eighth of the screen's dots per inch in total,
			// the touch is a drag and no longer a tap. Example: at 320 dpi the limit is 40 pixels.
			if (m_accumulatedDrag > static_cast<int32>(Os::getScreenDpi() * 0.125f))
				m_pickedAvatar = -1;
			float const yawScale = m_sceneTemplate ? m_sceneTemplate->getYawScale() : 0.0f;
			// The yaw scale is degrees of turn per pixel dragged.
			m_currentYaw = Math::wrapAngle(m_currentYaw + Math::degreesToRadians(yawScale * static_cast<float>(dx)));
			placeCamera();
			m_lastTouchX = event.x;
		}
		break;
	default:
		break;
	}

	// The base handler always runs. The window answers consumed when a page or the carousel took a
	// non-update event, and otherwise gives the base result.
	int const base = GameWindow::handleEvent(event);
	return answer == A_consumed && event.kind != WindowEvent::K_update ? A_consumed : base;
}

void CreateCharacterWindow::updateFrame(float const elapsedSeconds)
{
	// Time since opening drives how long the selection help stays visible.
	m_openTime += elapsedSeconds;
	updateAvatars();

	if (!isTransitioning())
	{
		std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
		if (connection)
			connection->update(elapsedSeconds);
		// Transition state is checked again because the connection update can raise session
		// events, such as a player change, that start a transition.
		if (!isTransitioning() && (!connection || !connection->isConnected()))
		{
			leaveForAccountWindow(CrcString("disconnect"));
			return;
		}
	}
	if (isTransitioning())
		return;

	// The carousel turns on its own only while no finger is dragging it.
	if (m_trackedTouch == -1 && m_currentYaw != m_targetYaw)
	{
		turnCarousel(elapsedSeconds);
		placeCamera();
	}

	m_session->alterWorld(elapsedSeconds);
	m_world->alter(-1, elapsedSeconds);
	m_camera->alter(elapsedSeconds);
}

void CreateCharacterWindow::updateAvatars()
{
	for (std::shared_ptr<CreateCharacterAvatarData> const & data : m_avatars)
	{
		Object & avatar = *data->avatar;
		// Avatars with variant -1 show for both genders; others only for their own gender, so a
		// gender change swaps them on the next update.
		bool const shown = data->selectionData.variant == -1 || data->selectionData.variant == m_gender;
		if (shown && !avatar.isInWorld())
		{
			if (m_sceneObject)
			{
				char hardpointName[32];
				// The buffer fits "avatar_" followed by any int, and the text is truncated
				// otherwise. Example: selection index 2 looks up hardpoint "avatar_2".
				snprintf(hardpointName, sizeof(hardpointName), "avatar_%d", static_cast<int>(data->selectionData.selectionIndex));
				std::shared_ptr<Object> owner;
				Transform hardpoint;
				bool dynamic = false;
				if (m_sceneObject->findHardpoint(CrcString(hardpointName), owner, hardpoint, dynamic) && owner)
					avatar.setTransform_o2p(owner->getTransform_o2w().multiply(hardpoint));
			}
			avatar.addToWorld();
			// One alter when the avatar enters the world, so it is updated before it is drawn.
			avatar.alter(1.0f);
		}
		else if (!shown && avatar.isInWorld())
			avatar.removeFromWorld();
	}
}

void CreateCharacterWindow::turnCarousel(float const elapsedSeconds)
{
	// Intro spin is only set when game settings exist, so reading its speed below needs no null
	// check.
	if (m_introSpin)
	{
		if (ClientGameConfig::getCharacterCreationTimerSeconds() > 0.0f)
		{
			// Every timer period one avatar category is re-randomized; the first one fires on the
			// first frame because the timer starts at 0.
			if (m_randomizationTimer < elapsedSeconds)
			{
				randomizeNext();
				m_randomizationTimer = ClientGameConfig::getCharacterCreationTimerSeconds();
			}
			else
				m_randomizationTimer -= elapsedSeconds;
		}
		float const step = m_staticData->getIntroSpinSpeed() * elapsedSeconds;
		float const remaining = m_targetYaw - m_currentYaw;
		// The intro spin moves toward the target without wrapping, so it covers the full turn
		// buildStage set up, then ends.
		if (std::fabs(remaining) < step)
		{
			m_currentYaw = m_targetYaw;
			m_introSpin = false;
		}
		else
			m_currentYaw += remaining > 0.0f ? step : -step;
		return;
	}
	float const step = (m_staticData ? m_staticData->getIntroTurnSpeed() : 0.0f) * elapsedSeconds;
	// Wrapping the difference turns the short way round. A zero step leaves the yaw unchanged,
	// because a zero difference has already been caught by the caller.
	float const difference = Math::wrapAngle(m_targetYaw - m_currentYaw);
	if (std::fabs(difference) < step)
		m_currentYaw = m_targetYaw;
	else
		m_currentYaw = Math::wrapAngle(m_currentYaw + (difference > 0.0f ? step : -step));
}

void CreateCharacterWindow::randomizeNext()
{
	int32 const counter = m_randomizationCounter;
	// The counter returns to 0 at the int32 maximum instead of overflowing.
	m_randomizationCounter = counter == std::numeric_limits<int32>::max() ? 0 : counter + 1;
	int32 const count = static_cast<int32>(m_avatars.size());
	if (count == 0)
		return;
	// The counter walks all avatars before moving to the next category. Example with 3 avatars of
	// 2 categories each: counts 0 to 2 pick category 0 of avatars 0, 1 and 2, and counts 3 to 5
	// pick category 1.
	CreateCharacterAvatarData & data = *m_avatars[static_cast<size_t>(counter % count)];
	CharacterCreationTable::Entry const & entry = data.getEntry();
	int32 const categories = static_cast<int32>(entry.customizationCategories.size());
	if (categories == 0)
		return;
	int32 const category = (counter / count) % categories;
	auto found = entry.customizationCategories.begin();
	// Categories are reached by position in the entry's map, counted per entry, so avatars with
	// fewer categories cycle sooner.
	std::advance(found, category);
	CharacterCustomization::randomizeCategory(found->first, entry, data.selection);
	data.applyCustomization();
}

void CreateCharacterWindow::draw(RenderInterface & renderInterface)
{
	// The layers, from back to front, are: background page, 3D scene, foreground page, and the
	// waiting page while a request is pending.
	clearFrame(renderInterface);
	WindowPages::render(m_backgroundPage.get(), m_renderer, *this);
	m_camera->render(renderInterface);
	WindowPages::render(m_foregroundPage.get(), m_renderer, *this);
	if (m_requestState == 1 && m_staticData)
		WindowPages::render(m_staticData->getWaitingPage().get(), m_renderer, *this);
}

std::shared_ptr<UiPage> const & CreateCharacterWindow::getPage() const
{
	// The foreground page stands for the window.
	return m_foregroundPage;
}

// ----------------------------------------------------------------------

void CreateCharacterWindow::deactivate()
{
	UiParameterInterface::deactivate();
	// Cancels a native text input opened through the same callback, so a late result does not
	// reach a window that is going away; clearing the flag lets Enter Name open it again.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &CreateCharacterWindow::onNameEntered));
	m_nameEntryOpen = false;
}

bool CreateCharacterWindow::getBoolean(CrcString const & labelName)
{
	if (labelName == cs_isNameEmpty)
		return m_name.empty();
	if (labelName == cs_showCustomizationButtons)
	{
		// Customization buttons hide while dragging and show once the carousel rests. While it
		// turns they show only when there is no intro spin speed.
		if (m_trackedTouch != -1)
			return false;
		if (m_currentYaw == m_targetYaw)
			return true;
		return !m_staticData || m_staticData->getIntroSpinSpeed() == 0.0f;
	}
	if (labelName == cs_showSelectionHelp)
		return m_staticData && m_openTime < m_staticData->getSelectionHelpTime();
	if (labelName == cs_femaleSelected)
		return m_gender == 0;
	std::string index;
	int32 place = 0;
	// Indexed labels: "charcreate|templateIndexSelected_2" is true only while place 2 is selected.
	// Text that is not a number falls through to the base interface.
	if (afterPrefix(labelName.getStdString(), "charcreate|templateIndexSelected_", index) && parseIndex(index, place))
		return place == m_selectedPlace;
	return UiParameterInterface::getBoolean(labelName);
}

std::string const & CreateCharacterWindow::getString(CrcString const & labelName)
{
	if (labelName == cs_playerName)
	{
		// The text goes into a member because a reference is returned; each string query
		// overwrites it.
		m_text = m_name.empty() ? ClientGameConfig::getEnterCharacterNameText() : m_name;
		return m_text;
	}
	std::string index;
	int32 line = 0;
	if (afterPrefix(labelName.getStdString(), "charcreate|selectedCharacterDescription_", index))
	{
		// A bad line number, a line past the end of the description or an empty place yields an
		// empty string, not the base interface's answer.
		m_text.clear();
		int32 const entryIndex = findEntryAtPlace(m_selectedPlace);
		if (parseIndex(index, line) && line >= 0 && entryIndex >= 0)
		{
			std::vector<CrcString> const & description = CharacterCreationTable::getEntry(entryIndex).description;
			if (static_cast<size_t>(line) < description.size())
				m_text = description[static_cast<size_t>(line)].getStdString();
		}
		return m_text;
	}
	return UiParameterInterface::getString(labelName);
}

void CreateCharacterWindow::processUiEvent(CrcString const & labelName, float const value)
{
	if (labelName == cs_back)
	{
		deactivate();
		if (!isTransitioning())
			back();
	}
	else if (labelName == cs_create)
		create();
	else if (labelName == cs_enterName)
	{
		// Only one text-input request is open at a time; onNameEntered and deactivate clear the
		// flag.
		if (!m_nameEntryOpen)
		{
			m_nameEntryOpen = true;
			ClientBridge::requestTextInput(0, m_name, ClientGameConfig::getEnterCharacterNameText(), cs_maximumNameLength, true, ClientBridge::TextCallback(this, &CreateCharacterWindow::onNameEntered));
		}
	}
	else if (labelName == cs_generateName)
	{
		// No new name request while a create request is pending.
		if (m_requestState != 1)
			sendNameRequest();
	}
	else if (labelName == cs_selectFemale)
		m_gender = 0;
	else if (labelName == cs_selectMale)
		m_gender = 1;
	else if (labelName == cs_randomizeCustomizations)
		applyToSelected(true, CrcString(), 0);
	else
	{
		std::string const text = labelName.getStdString();
		std::string category;
		// Per-category stepping: the text after the prefix names the category, stepped back by one
		// or forward by one.
		if (afterPrefix(text, "charcreate|PreviousCustomization_", category))
			applyToSelected(false, CrcString(category.c_str()), -1);
		else if (afterPrefix(text, "charcreate|NextCustomization_", category))
			applyToSelected(false, CrcString(category.c_str()), 1);
		else
			UiParameterInterface::processUiEvent(labelName, value);
	}
}

void CreateCharacterWindow::applyToSelected(bool const randomizeAll, CrcString const & category, int const delta)
{
	// Nothing happens when the selected place has no avatar.
	std::shared_ptr<CreateCharacterAvatarData> const data = findAvatarAtPlace(m_selectedPlace);
	if (!data)
		return;
	if (randomizeAll)
		CharacterCustomization::randomizeAll(data->getEntry(), data->selection);
	else
		CharacterCustomization::stepCategory(category, delta, data->getEntry(), data->selection);
	data->applyCustomization();
}

void CreateCharacterWindow::sendNameRequest()
{
	// Without a zone connection no request is sent; the server's reply arrives as
	// CharacterNameReceivedEvent and is handled by onNameEntered.
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(CharacterNameRequestMessage());
}

void CreateCharacterWindow::create()
{
	// A pending request blocks further create requests; the failure path and the player-change
	// path both replace this window.
	if (m_requestState == 1)
		return;
	if (!PlayerProperty::isValidName(m_name))
	{
		// An invalid name is handled like a server failure: the window is rebuilt behind a notice.
		m_requestState = 1;
		fail(CrcString("charcreate_fail_name_invalid"), std::vector<ParameterPair>());
		return;
	}
	// With no class at the place nothing could answer; the window stays usable.
	int32 const entryIndex = findEntryAtPlace(m_selectedPlace);
	std::shared_ptr<CreateCharacterAvatarData> const data = findAvatarAtPlace(m_selectedPlace);
	if (entryIndex < 0 || !data)
		return;
	m_requestState = 1;
	MessageMap customizations;
	// The request carries the entry index, each category's chosen option index and the name.
	for (auto const & [category, chosen] : data->selection)
		customizations[category] = chosen.option;
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(CreateCharacterMessage(entryIndex, customizations, m_name));
}

void CreateCharacterWindow::fail(CrcString const & noticeName, std::vector<ParameterPair> const & parameters)
{
	if (isTransitioning())
		return;
	// The rebuilt window gets the current place, gender, name and each avatar's selection, in
	// avatar order. A set place turns off its intro spin, and the stored name stops a second name
	// request.
	CreationContext context(m_staticData, m_session, m_returnPageIndex, m_returnSelectedIndex);
	context.place = m_selectedPlace;
	context.gender = m_gender;
	context.name = m_name;
	for (std::shared_ptr<CreateCharacterAvatarData> const & data : m_avatars)
		context.selections.push_back(data->selection);
	// The follow-up window is built now and handed to the notice window, which is what this window
	// transitions to.
	Window const * const followUp = new CreateCharacterWindow(context);
	transition(new NotifyWindow(noticeName, followUp, NotifyWindow::substitutionsOf(parameters)));
}

void CreateCharacterWindow::back()
{
	// With no saved return position, or no characters to show, back leads to the account window;
	// otherwise to character select at the saved page and selection.
	if ((m_returnPageIndex < 0 && m_returnSelectedIndex < 0) || m_session->getCharacters().empty())
		transition(new AccountWindow(false));
	else
		transition(new SelectCharacterWindow(m_staticData, m_session, m_returnPageIndex, m_returnSelectedIndex));
}

void CreateCharacterWindow::onNameEntered(std::string const & text)
{
	// Called for both typed and server-generated names.
	m_nameEntryOpen = false;
	m_name = text;
	PlayerProperty::normalizeName(m_name);
	// When normalizing shortened the name, the player gets the creation-failed system message and
	// keeps the shortened name.
	if (m_name.size() < text.size())
		SystemMessageEvent::fire(*m_session->getSessionContext(), ClientGameConfig::getCharacterCreationFailedText(), true, false);
}

void CreateCharacterWindow::onCreateFailure(CrcString const & noticeName, std::vector<ParameterPair> const & parameters)
{
	fail(noticeName, parameters);
}

void CreateCharacterWindow::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// A non-null player is taken as the sign that creation succeeded; once a transition has
	// started, later changes are ignored.
	if (!player || isTransitioning())
		return;
	// Quick join takes precedence over hosting; with neither set, the default lobby window named
	// in the config opens.
	if (ClientGameConfig::getQuickJoinAfterCharacterCreation())
	{
		new QuickJoinWindow(m_staticData, m_session, JK_anyGame, std::string());
		transition(nullptr);
	}
	else if (ClientGameConfig::getHostAfterCharacterCreation())
	{
		new LobbyHostWindow(m_staticData, m_session, CrcString(), 0);
		transition(nullptr);
	}
	else
		openLobbyWindow(m_staticData, m_session, ClientGameConfig::getDefaultWindowName());
}

// ----------------------------------------------------------------------

int32 CreateCharacterWindow::getPlaceCount() const { return m_placeCount; }
int32 CreateCharacterWindow::getSelectedPlace() const { return m_selectedPlace; }
int32 CreateCharacterWindow::getGender() const { return m_gender; }
std::string const & CreateCharacterWindow::getName() const { return m_name; }
int32 CreateCharacterWindow::getRequestState() const { return m_requestState; }
bool CreateCharacterWindow::isIntroSpinning() const { return m_introSpin; }
float CreateCharacterWindow::getCurrentYaw() const { return m_currentYaw; }
float CreateCharacterWindow::getTargetYaw() const { return m_targetYaw; }
std::vector<std::shared_ptr<CreateCharacterWindow::CreateCharacterAvatarData>> const & CreateCharacterWindow::getAvatars() const { return m_avatars; }
// Returns a reference to the camera the window owns, valid as long as the window exists.
GraphicsWorldCamera & CreateCharacterWindow::getCamera() const { return *m_camera; }
