# orvane_bundle_ffmpeg(BUNDLED PROGRAM_FOLDER): part of the default build is a copy (not a link)
# of BUNDLED at PROGRAM_FOLDER/Resources/FFmpeg-macOS-Intel/ffmpeg, made again whenever the copy
# is missing or BUNDLED is newer.
function(orvane_bundle_ffmpeg bundled program_folder)
  set(folder "${program_folder}/Resources/FFmpeg-macOS-Intel")
  if(EXISTS "${bundled}")
    add_custom_command(OUTPUT "${folder}/ffmpeg"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
      COMMAND ${CMAKE_COMMAND} -E copy "${bundled}" "${folder}/ffmpeg"
      DEPENDS "${bundled}"
      COMMENT "Copying ${bundled} into the program's resources"
      VERBATIM)
    add_custom_target(orvane_bundled_ffmpeg ALL DEPENDS "${folder}/ffmpeg")
  else()
    message(WARNING "${bundled} does not exist: the program will build, but it will report that its "
                    "FFmpeg executable is missing until tools/bundled-ffmpeg.sh has put it there and the build "
                    "folder is configured and built again (tools/setup.sh does all three).")
  endif()
endfunction()
