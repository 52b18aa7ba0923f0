#ifndef INCLUDED_ObjectTemplateFormList_H
#define INCLUDED_ObjectTemplateFormList_H

#include <memory>

class CrcString;
class ObjectTemplateForm;

// Fetches object template forms by file name; a missing file gives the default form
// "form/default_object_template_form.otf" with the list's warning.
class ObjectTemplateFormList
{
public:
	static void install();
	static std::shared_ptr<ObjectTemplateForm const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
