#ifndef INCLUDED_ClientVendorCategoryValidator_H
#define INCLUDED_ClientVendorCategoryValidator_H

// The client's check of vendors' category names against the vendor category table, installed
// into the game library's hook until the ExitChain runs.
class ClientVendorCategoryValidator
{
public:
	static void install();

private:
	static void remove();
};

#endif
