/*
 * Ends a read at its second step: LinkOpen refuses after LinkReady agrees, so ReadRecordFromDevice
 * returns false without calling LinkClose, and header, image and record stay as they were.
 */
#include "core/records/device_link.h"

namespace tarvio {

bool EmptyDeviceLink::StartNewRecording(const TRecordHeader&) {
    return false;
}

bool EmptyDeviceLink::LinkReady() {
    return true;
}

bool EmptyDeviceLink::LinkOpen() {
    return false;
}

bool EmptyDeviceLink::LinkBusy() {
    return true;
}

bool EmptyDeviceLink::ReadRecordInfo(TRecordHeader&) {
    return false;
}

bool EmptyDeviceLink::ReadMemoryImage(TRecordHeader&, MemoryImage&) {
    return false;
}

bool EmptyDeviceLink::FinishRead() {
    return false;
}

void EmptyDeviceLink::LinkClose() {}

} // namespace tarvio
