/*
 * Keeps a single resource list of material templates, created by install and deleted by remove
 * through the exit chain, and routes every fetch through it. Kinds of material register create
 * functions for their form tags; the list itself handles "NAME" forms with fetchReference, which
 * reads a file name and fetches that file. A fetch by file name keeps the name on a stack while it
 * runs, so a "NAME" form met during that load, or during the load of a file it leads to, can
 * refuse to start the same load again.
 */
#include "shared/graphics/ShaderMaterialTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/ShaderMaterialTemplate.h"
#include "shared/resource/DataFileResourceList.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ShaderMaterialTemplateListNamespace
{
	char const * const cms_materialListName = "ShaderMaterialTemplateList";
	Tag const cms_materialNameTag = makeTag("NAME");
	Tag const cms_materialNameDataTag = makeTag("DATA");

	typedef DataFileResourceList<ShaderMaterialTemplate> MaterialList;

	// A plain pointer: only the exit chain ends the list.
	MaterialList * ms_materialList = nullptr;

	// The names being fetched, outermost first. A "NAME" form that asks for one of them
	// would fetch it again before it is cached, and so on without end.
	std::vector<CrcString> ms_materialsFetching;

	MaterialList & getMaterialList()
	{
		FATAL(!ms_materialList, ("not installed"));
		return *ms_materialList;
	}

	// Pushes on construction and pops in the destructor, so the name leaves the stack even when
	// loading throws, as the cycle error does; copying is deleted so each push has exactly one
	// pop.
	class MaterialFetchingScope
	{
	public:
		explicit MaterialFetchingScope(CrcString const & name)
		{
			ms_materialsFetching.push_back(name);
		}

		~MaterialFetchingScope()
		{
			ms_materialsFetching.pop_back();
		}

		MaterialFetchingScope(MaterialFetchingScope const &) = delete;
		MaterialFetchingScope & operator=(MaterialFetchingScope const &) = delete;
	};

	// "a.mat -> b.mat -> a.mat" from the first fetch of the name on.
	std::string describeMaterialCycle(CrcString const & name)
	{
		std::string text;
		// Starts at the first occurrence of the name: with the stack [x.mat, a.mat, b.mat] and the
		// name a.mat the text is "a.mat -> b.mat -> a.mat". A name not on the stack gives just the
		// name.
		for (auto entry = std::find(ms_materialsFetching.begin(), ms_materialsFetching.end(), name); entry != ms_materialsFetching.end(); ++entry)
			text += entry->getStdString() + " -> ";
		return text + name.getStdString();
	}
}

using namespace ShaderMaterialTemplateListNamespace;

char const * const ShaderMaterialTemplateList::cms_defaultFileName = "material/default.mat";

void ShaderMaterialTemplateList::install()
{
	FATAL(ms_materialList, ("ShaderMaterialTemplateList::install: already installed"));
	ms_materialList = new MaterialList(cms_materialListName, CrcString(cms_defaultFileName), true);
	ms_materialList->assignBinding(cms_materialNameTag, &ShaderMaterialTemplateList::fetchReference);
	ExitChain::add(&ShaderMaterialTemplateList::remove, cms_materialListName);
}

void ShaderMaterialTemplateList::remove()
{
	// Nothing to undo when install never ran or remove already did.
	if (!ms_materialList)
		return;
	ms_materialList->removeBinding(cms_materialNameTag);
	delete ms_materialList;
	ms_materialList = nullptr;
}

bool ShaderMaterialTemplateList::isInstalled()
{
	return ms_materialList != nullptr;
}

void ShaderMaterialTemplateList::assignBinding(Tag const tag, CreateFunction const createFunction)
{
	getMaterialList().assignBinding(tag, createFunction);
}

void ShaderMaterialTemplateList::removeBinding(Tag const tag)
{
	getMaterialList().removeBinding(tag);
}

std::shared_ptr<ShaderMaterialTemplate const> ShaderMaterialTemplateList::fetch(CrcString const & fileName)
{
	MaterialList & list = getMaterialList();
	// The name goes on the stack before the list loads, so "NAME" forms read during that load see
	// it.
	MaterialFetchingScope const scope(fileName);
	return list.fetch(fileName);
}

std::shared_ptr<ShaderMaterialTemplate const> ShaderMaterialTemplateList::fetch(DataFileReadInterface & reader)
{
	// Nothing is pushed here: an embedded form is not a fetch by name, and a "NAME" form inside it
	// pushes the named file through fetch(fileName).
	return getMaterialList().fetch(reader);
}

std::shared_ptr<ShaderMaterialTemplate> ShaderMaterialTemplateList::fetchReference(CrcString const &, DataFileReadInterface & reader)
{
	reader.enterForm(cms_materialNameTag);
	reader.enterChunk(cms_materialNameDataTag);
	CrcString name;
	reader.readString(name);
	// Only names still loading count, so the same file may be referenced any number of times once
	// its load has finished.
	if (std::find(ms_materialsFetching.begin(), ms_materialsFetching.end(), name) != ms_materialsFetching.end())
		DataFileError::throwFormatError("%s: material reference cycle through \"NAME\": %s, path=[%s]", reader.getFileName().getString(), describeMaterialCycle(name).c_str(), reader.getCurrentPath().c_str());
	std::shared_ptr<ShaderMaterialTemplate const> const referenced = fetch(name);
	reader.exitChunk();
	reader.exitForm();
	// The cast is there because CreateFunction returns a pointer to a non-const template.
	return std::const_pointer_cast<ShaderMaterialTemplate>(referenced);
}
