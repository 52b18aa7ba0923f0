#ifndef INCLUDED_CreateCharacterWindow_H
#define INCLUDED_CreateCharacterWindow_H

#include "shared/window/GameWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/message/ParameterPair.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/utility/CharacterCustomization.h"

#include <memory>
#include <string>
#include <vector>

class GraphicsWorld;
class GraphicsWorldCamera;
class ItemTemplate;
class Object;
class ObjectTemplate;
class SceneClientDataInterface;
class UiSceneTemplate;
class World;
class WorldObjectNotification;

// The two lookups between the configuration's selection rows and the creation table's entries.
// Misses answer false and leave the out value as it was.
namespace CreateCharacterWindowNamespace
{
	// The first row of the class whose gender is the one given or -1 decides: the first entry
	// named as it names (an empty name finds none).
	bool findCharacterCreationEntryIndex(int32 classIndex, int32 gender, int32 & entryIndex);
	// The class of the first row naming the entry; false for an index outside the table.
	bool findCharacterClassIndex(int32 entryIndex, int32 & classIndex);
}

// The full-screen window in which the player makes a new character: one display character per
// playable class stands at a numbered place of a carousel on a 3-D stage drawn between two
// pages. A drag turns the carousel and snaps it to the next place; a tap picks a character.
// The player chooses the gender, steps or randomises each customisation category, types a
// name or asks the server for one, and sends the request. A refusal (the server's or the name
// rule's) reopens a fresh window with the same choices behind a notice; the new player leads
// on to the window the configuration names for after creation.
class CreateCharacterWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_backgroundPageName;
	static char const * const cms_foregroundPageName;

	struct CreationContext
	{
		CreationContext(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & sessionModel, int32 returnPageIndex, int32 returnSelectedIndex);

		std::shared_ptr<GameSettings> staticData;
		std::shared_ptr<DynamicData> sessionModel;
		int32 returnPageIndex;
		int32 returnSelectedIndex;
		// -1: none chosen yet (a random place, and the intro spin).
		int32 place;
		std::string name;
		// One per avatar, in avatar order.
		std::vector<CharacterCustomization::Selections> selections;
		// 0 female, 1 male, -1 none chosen yet.
		int32 gender;
	};

	// One class shown on the stage.
	struct CreateCharacterAvatarData
	{
		CreateCharacterAvatarData(int32 entryIndex, ClientGameConfig::CharacterCreateSelectionData const & selectionData, std::shared_ptr<Object> const & avatar, CharacterCustomization::Selections const & selection);

		// The avatar's look from the entry's equipped items and the selected options.
		void applyCustomization();

		CharacterCreationTable::Entry const & getEntry() const;

		int32 entryIndex;
		ClientGameConfig::CharacterCreateSelectionData selectionData;
		std::shared_ptr<Object> avatar;
		CharacterCustomization::Selections selection;
		std::vector<std::shared_ptr<ItemTemplate const>> preloadedItemTemplates;
		std::vector<std::shared_ptr<ObjectTemplate const>> preloadedObjectTemplates;
	};

	explicit CreateCharacterWindow(CreationContext const & context);
	~CreateCharacterWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	std::shared_ptr<UiPage> const & getPage() const override;

	void deactivate() override;
	bool getBoolean(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	// For whoever drives the window from outside.
	int32 getPlaceCount() const;
	int32 getSelectedPlace() const;
	int32 getGender() const;
	std::string const & getName() const;
	int32 getRequestState() const;
	// Where "charcreate|Back" returns to: the selection's page and entry (-1 for none).
	int32 getReturnPageIndex() const { return m_returnPageIndex; }
	int32 getReturnSelectedIndex() const { return m_returnSelectedIndex; }
	bool isIntroSpinning() const;
	float getCurrentYaw() const;
	float getTargetYaw() const;
	std::vector<std::shared_ptr<CreateCharacterAvatarData>> const & getAvatars() const;
	// The avatar of the class at the place for the chosen gender; null when none.
	std::shared_ptr<CreateCharacterAvatarData> findAvatarAtPlace(int32 place) const;
	GraphicsWorldCamera & getCamera() const;

private:
	// The entry index of the class at the place for the chosen gender, -1 when none.
	int32 findEntryAtPlace(int32 place) const;
	static ClientGameConfig::CharacterCreateSelectionData const * findSelectionData(CrcString const & displayTemplateName);
	void buildStage(CreationContext const & context);
	void selectPlace(int32 place);
	void changeSelectedPlace(int32 place);
	void snap();
	void pick(int32 x, int32 y);
	void placeCamera();
	void updateFrame(float elapsedSeconds);
	void updateAvatars();
	void turnCarousel(float elapsedSeconds);
	void randomizeNext();
	void create();
	void fail(CrcString const & noticeName, std::vector<ParameterPair> const & parameters);
	void back();
	void onNameEntered(std::string const & text);
	void onCreateFailure(CrcString const & noticeName, std::vector<ParameterPair> const & parameters);
	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void sendNameRequest();
	void applyToSelected(bool randomizeAll, CrcString const & category, int delta);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<UiPage> const m_backgroundPage;
	std::shared_ptr<UiPage> const m_foregroundPage;
	std::shared_ptr<UiSceneTemplate const> const m_sceneTemplate;
	UiRenderer m_renderer;
	std::shared_ptr<GraphicsWorld> const m_graphicsWorld;
	std::shared_ptr<GraphicsWorldCamera> const m_camera;
	std::shared_ptr<World> const m_world;
	std::shared_ptr<WorldObjectNotification> const m_worldNotification;
	std::shared_ptr<SceneClientDataInterface> const m_dataInterface;
	std::shared_ptr<Object> m_sceneObject;
	std::vector<std::shared_ptr<CreateCharacterAvatarData>> m_avatars;
	int32 m_requestState;
	int32 const m_placeCount;
	int32 m_selectedPlace;
	int32 m_gender;
	std::string m_name;
	int32 const m_returnPageIndex;
	int32 const m_returnSelectedIndex;
	bool m_nameEntryOpen;
	int32 m_trackedTouch;
	int32 m_lastTouchX;
	int32 m_accumulatedDrag;
	int32 m_lastStep;
	bool m_introSpin;
	float m_openTime;
	float m_currentYaw;
	float m_targetYaw;
	int32 m_randomizationCounter;
	float m_randomizationTimer;
	int32 m_pickedAvatar;
	std::string m_text;
};

#endif
