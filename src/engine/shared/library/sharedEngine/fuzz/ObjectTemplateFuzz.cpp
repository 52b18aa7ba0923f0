// Reads any bytes as object templates fetched through the object template list: the input
// holds up to eight files one after another, split at the text "@@next@@", written as
// "object/fuzz0.obt", "object/fuzz1.obt" and so on, which may name one another as children
// (and any file name at all). The first is fetched, an object is made from it, the template
// is validated and saved, and its client-only state asked. Malformed input may raise the
// readers' exceptions or fatal reports; children that fan out or loop must not make objects
// or recurse without bound.
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace ObjectTemplateFuzzNamespace
{
	int const cms_maximumFiles = 8;
	char const * const cms_separator = "@@next@@";

	std::string getFileName(int const index)
	{
		return "object/fuzz" + std::to_string(index) + ".obt";
	}

	void useTemplate(ObjectTemplate const & objectTemplate)
	{
		std::shared_ptr<Object> const object = objectTemplate.createObject();
		object->addToWorld();
		object->removeFromWorld();
		objectTemplate.validate();
		DataFileBuilderWriter writer;
		objectTemplate.save(writer);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ObjectTemplateFuzzNamespace;
	TestDataKit & kit = FuzzDataKit::get();
	if (size > 1024 * 1024)
		return 0;

	std::string const input(reinterpret_cast<char const *>(data), size);
	size_t start = 0;
	for (int index = 0; index < cms_maximumFiles; ++index)
	{
		if (start > input.size())
		{
			kit.removeFile(getFileName(index));
			continue;
		}
		size_t const end = input.find(cms_separator, start);
		kit.writeFile(getFileName(index), input.substr(start, end == std::string::npos ? std::string::npos : end - start));
		start = end == std::string::npos ? input.size() + 1 : end + strlen(cms_separator);
	}

	try
	{
		CrcString const name(getFileName(0));
		std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(name);
		if (objectTemplate)
		{
			useTemplate(*objectTemplate);
			static_cast<void>(ObjectTemplate::isClientOnly(name));
		}
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
