#ifndef INCLUDED_TutorialUiHelper_H
#define INCLUDED_TutorialUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/Types.h"
#include "shared/player/tutorial/TutorialTable.h"

#include <memory>
#include <string>
#include <vector>

class DynamicData;
class GameSettings;
class Object;
class UiPage;
class Vector2d;

// The client's side of the tutorial ("tutorial|"): the player's current stage of each
// category is a character option, and this helper tells the zone server when the player has
// done what the stage asks (shown its page, fired one of its ui events, swiped the camera,
// zoomed, moved the joystick), at most once per category until the server changes that
// option, whichever of the session's helpers saw it. While a category is active its blocked
// ui events are cancelled before any window or helper sees them. The swipe, zoom and joystick
// events are heard only while a stage waits for them.
class TutorialUiHelper : public UiHelper
{
public:
	typedef TutorialTable::Category Category;
	typedef TutorialTable::Category::Stage Stage;

	// Called for every active category, in table order, with its current stage.
	class ForEachCategoryCallback
	{
	public:
		explicit ForEachCategoryCallback(TutorialUiHelper & helper);
		virtual ~ForEachCategoryCallback();
		virtual void operator()(Category const & category, Stage const & stage) = 0;

	protected:
		TutorialUiHelper & m_helper;
	};

	class SetupUiHardwareInteractionForEachCategoryCallback : public ForEachCategoryCallback
	{
	public:
		explicit SetupUiHardwareInteractionForEachCategoryCallback(TutorialUiHelper & helper);
		void operator()(Category const & category, Stage const & stage) override;
	};

	class AdvanceToNextStageIfAutoCompleteUiPageFileNameForEachCategoryCallback : public ForEachCategoryCallback
	{
	public:
		AdvanceToNextStageIfAutoCompleteUiPageFileNameForEachCategoryCallback(TutorialUiHelper & helper, CrcString const & pageFileName);
		void operator()(Category const & category, Stage const & stage) override;

	private:
		CrcString const & m_pageFileName;
	};

	class OnUiParameterInterfacePreparingToProcessUiEventCallback : public ForEachCategoryCallback
	{
	public:
		OnUiParameterInterfacePreparingToProcessUiEventCallback(TutorialUiHelper & helper, CrcString const & label, bool * cancel);
		void operator()(Category const & category, Stage const & stage) override;

	private:
		CrcString const & m_label;
		bool * const m_cancel;
	};

	class OnCameraRotatedBySwipeForEachCategoryCallback : public ForEachCategoryCallback
	{
	public:
		explicit OnCameraRotatedBySwipeForEachCategoryCallback(TutorialUiHelper & helper);
		void operator()(Category const & category, Stage const & stage) override;
	};

	class OnCameraZoomedForEachCategoryCallback : public ForEachCategoryCallback
	{
	public:
		explicit OnCameraZoomedForEachCategoryCallback(TutorialUiHelper & helper);
		void operator()(Category const & category, Stage const & stage) override;
	};

	class OnJoystickMovedForEachCategoryCallback : public ForEachCategoryCallback
	{
	public:
		explicit OnJoystickMovedForEachCategoryCallback(TutorialUiHelper & helper);
		void operator()(Category const & category, Stage const & stage) override;
	};

	TutorialUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<UiPage> const & firstPage, std::shared_ptr<UiPage> const & secondPage);
	~TutorialUiHelper() override;

	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;
	bool getBoolean(CrcString const & label, bool & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<UiPage> getFirstPage() const;
	std::shared_ptr<UiPage> getSecondPage() const;
	// The stages waiting for a swipe, a zoom and a joystick move.
	uint32 getSwipeUses() const;
	uint32 getZoomUses() const;
	uint32 getJoystickUses() const;

private:
	TutorialUiHelper(TutorialUiHelper const &) = delete;
	TutorialUiHelper & operator=(TutorialUiHelper const &) = delete;

	enum Use
	{
		U_swipe,
		U_zoom,
		U_joystick
	};

	void forEachCategory(ForEachCategoryCallback & callback);
	void advance(uint32 categoryId, uint32 stageId, uint32 completionKind);
	bool isAdvanced(uint32 categoryId) const;
	void attach(std::shared_ptr<Object> const & player);
	void detach();
	void checkPage(std::shared_ptr<UiPage> const & page);
	void checkPages();
	void setUpHardwareInteraction(Stage const & stage);
	void subscribeUse(Use use, bool on);
	void releaseUse(Use use);
	void computeInCharacterCreation();
	bool hasPlayer() const;

	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onPreparingToProcessUiEvent(CrcString const & label, std::string const & suffix, bool & cancel, float value);
	void onCameraRotatedBySwipe(float yawChange);
	void onCameraZoomed(float zoom);
	void onJoystickMoved(Vector2d const & point);
	void onCharacterOptionChanged(uint32 optionId, int32 value);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::weak_ptr<UiPage> m_firstPage;
	std::weak_ptr<UiPage> m_secondPage;
	std::shared_ptr<Object> m_player;
	bool m_inCharacterCreation;
	std::vector<uint32> m_advancedCategories;
	uint32 m_uses[3];
	std::string m_stageName;
};

#endif
