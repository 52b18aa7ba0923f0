#ifndef INCLUDED_ClientPlatinumVendorValidator_H
#define INCLUDED_ClientPlatinumVendorValidator_H

// The client's check of platinum vendor keys against the platinum vendor table, installed
// into the game library's hook until the ExitChain runs.
class ClientPlatinumVendorValidator
{
public:
	static void install();

private:
	static void remove();
};

#endif
