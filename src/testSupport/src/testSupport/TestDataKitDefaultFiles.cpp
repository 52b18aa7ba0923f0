#include "testSupport/TestDataKit.h"

#include "testSupport/DataFileBuilder.h"

namespace TestDataKitDefaultFilesNamespace
{
	// An empty form "DFLT": the default property template, which makes no property.
	std::string makeDefaultPropertyTemplate()
	{
		return DataFileBuilder().form("DFLT").end().toIff();
	}

	// An object template with no blocks: no appearance, properties or children.
	std::string makeDefaultObjectTemplate()
	{
		return DataFileBuilder().form("OBJT").form("0003").end().end().toIff();
	}

	// A form that asks nothing: every chunk present and empty.
	std::string makeDefaultObjectTemplateForm()
	{
		DataFileBuilder tree;
		tree.form("OBTF").form("0003")
			.chunk("DATA").str("").end()
			.chunk("INCL").end()
			.chunk("REQP").end()
			.chunk("OPTP").end()
			.chunk("REQE").end()
			.form("REQS").end()
		.end().end();
		return tree.toIff();
	}
}

// The default file of every resource list that has one, one line per list:
//   { "appearance/defaultappearance.apt", &TestDataKitDefaultFilesNamespace::makeDefaultAppearance },
// Lists without a default file (DataTableList, EncryptionKeyList) have no line.
std::vector<TestDataKit::DefaultFile> TestDataKit::getBuiltInDefaultFiles()
{
	return std::vector<DefaultFile>{
		{"property/defaultproperty.prp", &TestDataKitDefaultFilesNamespace::makeDefaultPropertyTemplate},
		{"object/defaultobject.obt", &TestDataKitDefaultFilesNamespace::makeDefaultObjectTemplate},
		{"form/default_object_template_form.otf", &TestDataKitDefaultFilesNamespace::makeDefaultObjectTemplateForm},
	};
}
