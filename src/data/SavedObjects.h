#pragma once
#include <cstdint>
#include <string>
#include <vector>
class CKivDlg;
struct ObjectRecord;
constexpr size_t kObjectFileRecordSize = 164;
constexpr size_t kActionFileRecordSize = 20;
void EncodeObjectRecord(const ObjectRecord& r, std::string& out);      // appends 164 bytes
void DecodeObjectRecord(const unsigned char* bytes, ObjectRecord& r);  // reads 164 bytes
void SaveObjects(CKivDlg& dlg);
void LoadSavedObjects(CKivDlg& dlg);
