// The kit holds what its own files name, what the client asks for by names of its own, a text
// for every notice the client raises itself, and an icon of its own for everything its stores
// and crafting sell.
#include "shared/core/NotifyTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/window/ClientGameServerWindow.h"
#include "starterDataKit/ClientDataTableKitFiles.h"
#include "starterDataKit/FontKitFiles.h"
#include "starterDataKit/IconKitFiles.h"
#include "starterDataKit/ImageKitFiles.h"
#include "starterDataKit/StarterDataKit.h"
#include "starterDataKit/StoreKitFiles.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace KitFilesTestNamespace
{
	std::set<std::string> kitFileNames()
	{
		std::set<std::string> names;
		for (StarterDataKit::File const & file : StarterDataKit::getFiles())
			names.insert(file.fileName);
		return names;
	}

	// The first directory of each of the kit's files.
	std::set<std::string> kitDirectories()
	{
		std::set<std::string> directories;
		for (std::string const & name : kitFileNames())
			if (size_t const slash = name.find('/'); slash != std::string::npos)
				directories.insert(name.substr(0, slash));
		return directories;
	}

	// Every path in the text under one of the kit's directories, ending in an extension: a
	// file the text names. Web addresses start elsewhere.
	std::vector<std::string> namedFilesIn(std::string const & text, std::set<std::string> const & directories)
	{
		static std::regex const path("[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)+\\.[A-Za-z0-9]{2,4}\\b");
		std::vector<std::string> named;
		for (std::sregex_iterator found(text.begin(), text.end(), path), end; found != end; ++found)
		{
			std::string const name = found->str();
			if (directories.count(name.substr(0, name.find('/'))) != 0)
				named.push_back(name);
		}
		return named;
	}

	// The fonts the font table makes: names of the table, not files.
	bool isKitFont(std::string const & name)
	{
		for (FontKitFiles::KitFont const & font : FontKitFiles::getFonts())
			if (name == font.name)
				return true;
		return false;
	}

	std::string contentsOf(std::string const & fileName)
	{
		for (StarterDataKit::File const & file : StarterDataKit::getFiles())
			if (fileName == file.fileName)
				return file.contents();
		return std::string();
	}

	// The icon values of a data file written by the kit's XML writer.
	std::vector<std::string> iconsIn(std::string const & text)
	{
		static std::regex const icon("name=\"[Ii]con\" value=\"([^\"]*)\"");
		std::vector<std::string> icons;
		for (std::sregex_iterator found(text.begin(), text.end(), icon), end; found != end; ++found)
			icons.push_back((*found)[1].str());
		return icons;
	}
}

using namespace KitFilesTestNamespace;

// Pages, tables, templates and effects: whatever file one of the kit's files names is a file
// of the kit, but for the fonts of the font table and the items no file describes.
TEST(KitFiles, everyFileTheKitsOwnFilesNameIsInTheKit)
{
	std::set<std::string> const kit = kitFileNames();
	std::set<std::string> const directories = kitDirectories();
	size_t named = 0;
	for (StarterDataKit::File const & file : StarterDataKit::getFiles())
		for (std::string const & name : namedFilesIn(file.contents(), directories))
		{
			++named;
			if (isKitFont(name) || ItemTemplateList::isVirtualItem(CrcString(name)))
				continue;
			EXPECT_EQ(kit.count(name), 1u) << file.fileName << " names " << name;
		}
	EXPECT_GT(named, 100u);
}

TEST(KitFiles, theNameCheckFindsPathsUnderTheKitsDirectoriesAlone)
{
	std::set<std::string> const directories{"ui", "texture"};
	EXPECT_EQ(namedFilesIn("<string value=\"ui/hud/hud.uip\" /> url|https://www.example.com/ui/x.html texture/a.dds;ui/b.uip", directories),
		(std::vector<std::string>{"ui/hud/hud.uip", "texture/a.dds", "ui/b.uip"}));
}

// What the client fetches by names of its own code, in the world view (the tap-to-move marker,
// the loading tips) and on the kit's skill page (the system atlas's picture of an unknown skill).
TEST(KitFiles, theFilesTheClientAsksForByItsOwnNamesAreInTheKit)
{
	std::set<std::string> const kit = kitFileNames();
	for (char const * const name : {ClientGameServerWindow::cms_tapMoveEffectName, "captionedicontable/tips.cit", "imageatlas/system.iat", "texture/imageatlas/system.dds"})
		EXPECT_EQ(kit.count(name), 1u) << name;
	EXPECT_NE(contentsOf("imageatlas/system.iat").find(IconKitFiles::cms_unknownImageId), std::string::npos);
}

// Each notice name the client raises itself finds an entry of its own in the kit's notice
// table, read by the client's reader, rather than the default.
TEST(KitFiles, everyNoticeTheClientRaisesItselfHasATextOfItsOwn)
{
	char const * const raised[] = {
		"accountcreate_success", "accountrecover_success", "accountmodify_success", "accountrecover_email_invalid", "auth_fail_external_token",
		"charcreate_fail_name_invalid", "rename_fail_name_invalid", "connect_fail", "disconnect", "inventory_full", "in_app_purchase_fail",
		"patch_abort", "patch_abort_write", "patch_write_failed", "patch_no_files", "unnamed_result",
	};
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	kit.installEngine();
	ProjectInitializeChain::install();
	NotifyTable::install();
	std::string const fallback = NotifyTable::getEntry(CrcString("no notice of this name")).text;
	ASSERT_FALSE(fallback.empty());
	for (char const * const name : raised)
	{
		NotifyTable::Entry const & entry = NotifyTable::getEntry(CrcString(name));
		EXPECT_EQ(entry.name.getStdString(), name);
		EXPECT_FALSE(entry.title.empty()) << name;
		EXPECT_NE(entry.text, fallback) << name;
	}
}

// The items the kit's vendors, crafting professions and platform store name (those a file
// describes), the vendor categories and the platinum vendors each show an icon of the kit's
// other than the default.
TEST(KitFiles, whatTheKitsStoresAndCraftingShowHasAnIconOfItsOwn)
{
	std::set<std::string> const kit = kitFileNames();
	std::set<std::string> items;
	std::set<std::string> const directories{"item"};
	for (std::string const & seller : kit)
		if (seller.starts_with("vendor/") || seller.starts_with("crafting/") || seller == StoreKitFiles::cms_storeTableName)
			for (std::string const & item : namedFilesIn(contentsOf(seller), directories))
				if (kit.count(item) != 0)
					items.insert(item);
	EXPECT_GT(items.size(), 10u);
	std::vector<std::string> showing(items.begin(), items.end());
	showing.push_back(ClientDataTableKitFiles::cms_vendorCategoryTableName);
	showing.push_back(ClientDataTableKitFiles::cms_platinumVendorTableName);
	for (std::string const & file : showing)
	{
		std::vector<std::string> const icons = iconsIn(contentsOf(file));
		EXPECT_FALSE(icons.empty()) << file;
		for (std::string const & icon : icons)
		{
			EXPECT_NE(icon, ImageKitFiles::cms_defaultIconName) << file;
			EXPECT_EQ(kit.count(icon), 1u) << file << " shows " << icon;
		}
	}
}
