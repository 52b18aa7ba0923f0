#ifndef INCLUDED_AbilityEffectDetailsUiHelper_H
#define INCLUDED_AbilityEffectDetailsUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/utility/IconListCache.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class AbilityEffect;
class AbilityEffectTemplate;
class DynamicData;
class GameSettings;
class Icon;
class ItemTemplate;
class UiParameterInterface;

// The status screen's page of the lasting effects on the player (labels "status|", page
// "abilityeffectdetails"): a paged list of every persistent effect with its icon, the name and
// description of the item template whose path mirrors the effect's file, its remaining time as
// text and as a ratio; and the removal requests sent to the zone server. The list is rebuilt
// from the player's effects every frame, so the times count down.
class AbilityEffectDetailsUiHelper : public UiHelper
{
public:
	static char const * const cms_pageName;

	struct Entry
	{
		// False for an effect file too short to name an item path.
		bool hasItemTemplate = false;
		uint32 itemTemplateCrc = 0;
		float remainingRatio = 0.0f;
		std::string remainingTime;
		std::shared_ptr<Icon const> icon;
		CrcString effectTemplateName;
	};

	// Each part of days, hours and minutes when present, then the seconds, every part followed
	// by a blank ("1 hour 0 seconds "); negative times read 0 seconds.
	static std::string formatRemainingTime(float seconds);
	static void formatRemainingTime(float seconds, std::string & text);
	// "item/" + the effect's file name with "itm" for its last three characters; false, and no
	// path, for a name shorter than that.
	static bool getItemPath(std::string const & effectFileName, std::string & path);

	AbilityEffectDetailsUiHelper(UiParameterInterface & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~AbilityEffectDetailsUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getFloat(CrcString const & label, float & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;
	void alter(float elapsedTime) override;

	std::vector<Entry> const & getEntries() const;
	int32 getPage() const;
	int32 getSelected() const;

private:
	AbilityEffectDetailsUiHelper(AbilityEffectDetailsUiHelper const &) = delete;
	AbilityEffectDetailsUiHelper & operator=(AbilityEffectDetailsUiHelper const &) = delete;

	// What an effect template gives every entry of it.
	struct TemplateEntry
	{
		std::shared_ptr<AbilityEffectTemplate const> effectTemplate;
		bool hasItemTemplate = false;
		uint32 itemTemplateCrc = 0;
		std::shared_ptr<Icon const> icon;
	};

	void rebuild();
	TemplateEntry const & getTemplateEntry(std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate);
	int32 getPageSize() const;
	int32 getLastPage() const;
	// The entry of a row of the page; null outside the list.
	Entry const * getEntry(int32 row) const;
	int64 getIndex(int32 row) const;
	// Null when the entry names no item template the file system holds.
	ItemTemplate const * getItemTemplate(Entry const & entry);
	void remove(int64 index);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::vector<Entry> m_entries;
	int32 m_page;
	int32 m_selected;
	std::map<uint32, std::shared_ptr<ItemTemplate const>> m_itemTemplates;
	IconListCache m_icons;
	std::unordered_map<AbilityEffectTemplate const *, TemplateEntry> m_templates;
	// The list the player answers, kept for its storage.
	std::vector<std::shared_ptr<AbilityEffect>> m_effects;
};

#endif
