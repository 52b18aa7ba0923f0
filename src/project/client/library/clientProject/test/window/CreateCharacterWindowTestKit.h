#ifndef INCLUDED_CreateCharacterWindowTestKit_H
#define INCLUDED_CreateCharacterWindowTestKit_H

#include "shared/graphics/ShaderTemplateList.h"
#include "shared/object/ObjectTemplateList.h"

#include "testSupport/DataFileBuilder.h"

#include <string>
#include <vector>

// The files character creation reads, written by hand from their layouts, for the window's
// tests and its fuzz target.
namespace CreateCharacterWindowTestKit
{
	struct Category
	{
		std::string name;
		int options;
	};

	struct ClassRow
	{
		std::string displayTemplate;
		std::string className;
		std::vector<Category> categories;
		std::vector<std::string> description;
	};

	// Every class names the same two premium vendors (none by default).
	inline std::string creationTable(std::vector<ClassRow> const & classes, char const * const premiumVendor = "", char const * const lobbyPremiumVendor = "")
	{
		DataFileBuilder tree;
		tree.form("CHAR").form("0014");
		for (ClassRow const & row : classes)
		{
			tree.form("CLAS").chunk("DATA").str("object/avatar.obt").str(row.displayTemplate).str("").str(premiumVendor).str(lobbyPremiumVendor).str(row.className).str("").i32(0).i32(0).i32(0).end();
			tree.chunk("ITEM").end().form("CUST");
			for (Category const & category : row.categories)
			{
				tree.form("CATE").chunk("DATA").str(category.name).end();
				for (int option = 0; option < category.options; ++option)
					tree.chunk("SUBC").str("option").str("").end();
				tree.end();
			}
			tree.end().chunk("QEST").end().chunk("DESC");
			for (std::string const & line : row.description)
				tree.str(line);
			tree.end().end();
		}
		tree.end().end();
		return tree.toIff();
	}

	// The static data: no pages, the creation scene "uiscene/create.ust", the intro spin at the
	// given degrees per second and turns at 90; for the character windows, the characters per
	// page, whether numbered labels count from the page, and the scene of selection,
	// customization and renaming; for the premium preview, the lobby scene and two hardpoints.
	inline std::string gameSettings(float const introSpinDegrees, int32 const charactersPerPage = 1, bool const pageRelative = false, char const * const characterScene = "", char const * const lobbyScene = "", char const * const firstHardpoint = "", char const * const secondHardpoint = "")
	{
		DataFileBuilder tree;
		tree.form("GAME").form("0000");
		tree.chunk("CAPT").i8(0).end();
		tree.chunk("UI  ").str("hud").str("").str("");
		for (char const * const name : {characterScene, "uiscene/create.ust", characterScene, characterScene, lobbyScene})
			tree.str(name);
		tree.f32(introSpinDegrees).f32(90.0f).f32(2.5f);
		for (char const * const name : {"", "", firstHardpoint, secondHardpoint, ""})
			tree.str(name);
		tree.end();
		tree.chunk("DATA").f32(7.0f).str("").str("").str(ShaderTemplateList::cms_defaultFileName);
		tree.f32(1.5f).f32(2.5f).f32(3.5f).f32(10.4f).f32(20.6f);
		for (int32 i = 0; i < 25; ++i)
			tree.i32(i == 1 ? charactersPerPage : 1);
		tree.i8(pageRelative ? 1 : 0).end();
		tree.chunk("VJOY");
		for (int32 i = 0; i < 16; ++i)
			tree.f32(1.0f);
		tree.str("").str("").str("").end();
		tree.chunk("MMAP").f32(31.0f).f32(32.0f).f32(33.0f).f32(34.0f).end();
		tree.chunk("DFLA").f32(0.5f).f32(1.0f).f32(0.25f).f32(0.1f).f32(2.0f).f32(-1.0f).f32(0.999f).f32(0.0f);
		tree.f32(0.125f).f32(0.25f).f32(0.75f).str("flash").end();
		std::string const objectTemplate = ObjectTemplateList::getDefaultObjectTemplateName().getStdString();
		tree.chunk("COBT").str(objectTemplate).str(objectTemplate).end();
		tree.end().end();
		return tree.toIff();
	}

	// The creation stage: the scene object given, no hardpoints of its own to frame, a focus
	// radius of 2 and a yaw scale of 0.4 degrees per pixel.
	inline std::string stageScene(char const * const sceneObject)
	{
		DataFileBuilder scene;
		scene.form("UIST").chunk("0000").f32(60.0f).f32(0.1f).f32(1000.0f).str(sceneObject).str("").str("").f32(2.0f).str("").str("").f32(0.4f).str("").end().end();
		return scene.toIff();
	}
}

#endif
