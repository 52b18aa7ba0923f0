#ifndef INCLUDED_CustomizationUiHelper_H
#define INCLUDED_CustomizationUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

class DynamicData;
class Object;
class UiParameterInterface;

// The avatar page's customisation on the status screen (labels "status|", page
// "customization"): for each named customisation the options of the client's table, the one
// chosen and whether anything is chosen; choices wait as pending changes while the page is
// active and are sent together. Elsewhere the labels show the saved values the player's
// property answers.
class CustomizationUiHelper : public UiHelper
{
public:
	static char const * const cms_pageName;

	// The text after a name-and-index family: the name before its last "_", the index after it;
	// without "_" the name is empty and the index 0.
	static void parseNameAndIndex(std::string_view text, std::string_view & name, int32 & index);

	CustomizationUiHelper(UiParameterInterface & window, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & player);
	~CustomizationUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getFloat(CrcString const & label, float & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;

	// By customisation id (the CRC-32C of its name), the option id chosen.
	std::map<uint32, int32> const & getPendingChanges() const;

private:
	CustomizationUiHelper(CustomizationUiHelper const &) = delete;
	CustomizationUiHelper & operator=(CustomizationUiHelper const &) = delete;

	int32 getSavedValue(uint32 customization) const;
	int32 getCurrentValue(uint32 customization) const;
	void setPendingValue(uint32 customization, int32 value);
	void submit();

	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_player;
	std::map<uint32, int32> m_pendingChanges;
	CrcString m_activePage;
};

#endif
