#ifndef INCLUDED_PlatinumVendorWindow_H
#define INCLUDED_PlatinumVendorWindow_H

#include "shared/core/CrcString.h"
#include "shared/window/Window.h"

#include <memory>

class DynamicData;
class GameSettings;

// Stand-in for the platinum vendor, still to come with the store windows: an overlay that
// sells the goods of a platinum vendor, or of a dungeon category, by name (either may be
// empty). It keeps what it was opened with, passes every event on and draws what lies
// beneath. The issue that builds the vendor replaces it, with the vendor's and the category's
// own records in place of their names.
class PlatinumVendorWindow : public Window
{
public:
	PlatinumVendorWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, CrcString const & vendorName, CrcString const & categoryName);

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	CrcString const & getVendorName() const;
	CrcString const & getCategoryName() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	CrcString const m_vendorName;
	CrcString const m_categoryName;
};

#endif
